#pragma once

#include <functional>
#include <string>

namespace zt {

// Zero stands for a figure that the device does not report.
struct DeviceDescription {
    int SystemMemoryMB = 0;
    int ProcessorCount = 0;
    int ProcessorFrequencyMHz = 0;
    int GraphicsShaderLevel = 0;
    int GraphicsMemoryMB = 0;
    int MaxTextureSize = 0;
    bool SupportsInstancing = false;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    // The same for every install on this device.
    virtual std::string UniqueIdentifier() const = 0;
    // Throws if the device cannot be asked.
    virtual DeviceDescription Describe() const = 0;
};

class IAndroidWindow {
public:
    virtual ~IAndroidWindow() = default;

    virtual void SetStatusBarColor(int color) = 0;
    virtual void SetNavigationBarColor(int color) = 0;
    virtual void SetSystemUiVisibility(int flags) = 0;
    virtual void SetDecorFitsSystemWindows(bool fits) = 0;
    // Does nothing where the window has no insets controller.
    virtual void SetSystemBarsBehavior(int behavior) = 0;
};

// The build information and the window of an Android device. Elsewhere the figures are zero and the calls do nothing.
// Any of them may throw.
class IAndroid {
public:
    virtual ~IAndroid() = default;

    virtual int SdkLevel() const = 0;
    virtual int MediaPerformanceClass() const = 0;
    // The action is not run if there is no activity, or it has no window.
    virtual void RunOnUiThread(std::function<void(IAndroidWindow&)> action) = 0;
};

} // namespace zt
