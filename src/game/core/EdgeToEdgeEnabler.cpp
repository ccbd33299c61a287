#include "game/core/EdgeToEdgeEnabler.h"

#include "platform/Device.h"
#include "platform/Platform.h"

namespace zt {
namespace {

constexpr int TRANSPARENT = 0;
// Layout stable, layout hide navigation and layout full screen.
constexpr int DRAW_BEHIND_BARS = 1792;
constexpr int FIRST_SDK_WITH_INSETS = 30;

void Configure(IAndroidWindow& window, int sdkLevel) {
    window.SetStatusBarColor(TRANSPARENT);
    window.SetNavigationBarColor(TRANSPARENT);
    if (sdkLevel < FIRST_SDK_WITH_INSETS) return window.SetSystemUiVisibility(DRAW_BEHIND_BARS);
    window.SetDecorFitsSystemWindows(false);
    window.SetSystemBarsBehavior(0);
}

// On failure the game simply draws inside the bars.
void IgnoringErrors(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
    }
}

} // namespace

void EdgeToEdgeEnabler::Enable() {
    IgnoringErrors([] {
        IAndroid& android = Platform::Get().Android();
        android.RunOnUiThread([sdkLevel = android.SdkLevel()](IAndroidWindow& window) {
            IgnoringErrors([&] { Configure(window, sdkLevel); });
        });
    });
}

} // namespace zt
