/*
 * Describes the device and stands in for the Android system calls, with values taken from the
 * settings or this computer. Code that changes the window gets an IAndroidWindow from
 * RunOnUiThread, and LocalAndroid itself plays that role.
 */
#pragma once

#include "platform/Device.h"
#include "platform/local/LocalService.h"

namespace zt {

// This computer, unless the settings describe another.
class LocalDevice : public IDevice, LocalService {
public:
    explicit LocalDevice(LocalContext& context) : LocalService(context, "device") {}

    std::string UniqueIdentifier() const override;
    DeviceDescription Describe() const override;
};

// The window calls are only recorded.
class LocalAndroid : public IAndroid, IAndroidWindow, LocalService {
public:
    explicit LocalAndroid(LocalContext& context) : LocalService(context, "android") {}

    int SdkLevel() const override;
    int MediaPerformanceClass() const override;
    void RunOnUiThread(std::function<void(IAndroidWindow&)> action) override;

private:
    // Private here, so these setters are reached through the IAndroidWindow reference that
    // RunOnUiThread passes on.
    void SetStatusBarColor(int color) override { Record("SetStatusBarColor", color); }
    void SetNavigationBarColor(int color) override { Record("SetNavigationBarColor", color); }
    void SetSystemUiVisibility(int flags) override { Record("SetSystemUiVisibility", flags); }
    void SetDecorFitsSystemWindows(bool fits) override { Record("SetDecorFitsSystemWindows", fits); }
    void SetSystemBarsBehavior(int behavior) override { Record("SetSystemBarsBehavior", behavior); }
    // The value is recorded as text, and a bool arrives as 0 or 1:
    // SetDecorFitsSystemWindows(false) records "0".
    void Record(const char* operation, int value) { _line.Record({operation, std::to_string(value)}); }
};

} // namespace zt
