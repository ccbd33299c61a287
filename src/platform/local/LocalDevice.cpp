#include "platform/local/LocalDevice.h"

#include <fstream>

#include <unistd.h>

#include "base/Strings.h"
#include "platform/Sha256.h"

namespace zt {
namespace {

// Empty if there is no such file.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

} // namespace

std::string LocalDevice::UniqueIdentifier() const {
    if (!_context.Settings.DeviceId.empty()) return _context.Settings.DeviceId;
    std::string machine = FirstLineOf("/etc/machine-id");
    if (machine.empty()) machine = FirstLineOf("/etc/hostname");
    // Hashed, so that the identifier says nothing about the machine. Each of its users is another device.
    return Sha256Hex(fmt::format("zentara|{}|{}", machine, getuid())).substr(0, 32);
}

DeviceDescription LocalDevice::Describe() const {
    ThrowIfRefused();
    if (_context.Settings.Device) return *_context.Settings.Device;
    auto kilohertz = ParseNumber<int>(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    // Flat sprites ask little of the graphics, so those figures are what any desktop offers.
    return {.SystemMemoryMB = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .ProcessorCount = int(sysconf(_SC_NPROCESSORS_ONLN)),
            .ProcessorFrequencyMHz = kilohertz.value_or(0) / 1000,
            .GraphicsShaderLevel = 45,
            .MaxTextureSize = 8192,
            .SupportsInstancing = true};
}

int LocalAndroid::SdkLevel() const {
    ThrowIfRefused();
    return _context.Settings.AndroidSdkLevel;
}

int LocalAndroid::MediaPerformanceClass() const {
    ThrowIfRefused();
    return _context.Settings.MediaPerformanceClass;
}

void LocalAndroid::RunOnUiThread(std::function<void(IAndroidWindow&)> action) {
    _line.Request({"RunOnUiThread"}, [=, this] { action(*this); }, [] {});
}

} // namespace zt
