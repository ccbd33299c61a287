/*
 * Checks the real overlay screens by tapping them as a player would and reading the visible
 * labels. Tap finds an object by name and injects a press and release at its centre, so a button
 * that is covered or misplaced fails the test. The answers come back through the consent service
 * or the reply given to _screens.
 */
#include "engine/input/Input.h"
#include "engine/ui/Raycast.h"
#include "platform/Platform.h"
#include "platform/PlatformTypes.h"
#include "platform/ui/OverlayScreens.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

class PlatformScreensTest : public EngineTest {
protected:
    // Set in the constructor, because the engine reads its options when it starts, before the test
    // body runs.
    PlatformScreensTest() { _options.registerTypes = RegisterPlatformTypes; }

    void Tap(const std::string& name) {
        // Lets a screen that was just opened lay itself out before its position is read.
        RunFrames(2);
        Vec2 point = ScreenRectOf(*Scenes::Root().Find(name)).Center();
        Input::Inject(InputEvent::Down(point));
        Input::Inject(InputEvent::Up(point));
        RunFrames(4);
    }

    static bool Shows(std::string_view text) {
        return AnyOf(VisibleLabels(), [&](const VisibleLabel& label) { return Contains(label.text, text); });
    }

    OverlayScreens _screens;
};

TEST_F(PlatformScreensTest, TheConsentLayerShowsAndChangesTheStoredAnswers) {
    Assets::LoadText(Assets::ReadFile("config/platform/PlatformSettings.json"));
    IConsent& consent = Platform::Get().Consent();
    // Opens the layer, taps the names in order, expects it to be gone and returns how many topics
    // are granted.
    auto grantedAfter = [&](const std::vector<std::string>& taps) {
        consent.ShowFirstLayer(this, {});
        for (const auto& name : taps) Tap(name);
        EXPECT_FALSE(Shows("Your privacy"));
        auto consents = consent.GetConsents();
        return CountIf(consents, &ServiceConsent::Status);
    };
    EXPECT_EQ(grantedAfter({"ConsentAcceptAll"}), 5);
    // One topic is switched off and saved, which leaves 4 of 5. In the next case a second one is
    // switched off but the layer is closed without saving, so it stays at 4.
    EXPECT_EQ(grantedAfter({"Analytics", "ConsentSave"}), 4);
    EXPECT_EQ(grantedAfter({"Cloud saves", "Close"}), 4);
    EXPECT_EQ(grantedAfter({"ConsentDenyAll"}), 0);
}

TEST_F(PlatformScreensTest, EverySheetConfirmsAndCancels) {
    for (SheetKind kind : EnumValues<SheetKind>()) {
        for (bool confirms : {true, false}) {
            std::optional<bool> answer;
            _screens.Ask({kind, "Bag of Nobels", "$4.99"}, [&](bool confirmed) { answer = confirmed; });
            RunFrames();
            // Only the purchase sheet may show both the price and the notice.
            EXPECT_EQ(Shows("No money is taken") && Shows("$4.99"), kind == SheetKind::Purchase);
            Tap(confirms ? "SheetConfirm" : "SheetCancel");
            EXPECT_EQ(answer, confirms) << EnumName(kind);
        }
    }
}

TEST_F(PlatformScreensTest, AnAdvertCountsAsWatchedOnlyAfterItsCountdown) {
    // The advert lasts 5 seconds: closed after 3 it counts as not watched, after 5.5 as watched.
    for (double seconds : {3.0, 5.5}) {
        std::optional<bool> answer;
        _screens.PlayAdvert(5, [&](bool watched) { answer = watched; });
        RunSeconds(seconds);
        EXPECT_EQ(Shows("Collect reward"), seconds > 5);
        Tap("AdvertClose");
        EXPECT_EQ(answer, seconds > 5);
    }
}

} // namespace
} // namespace zt
