/*
 * Checks the small building blocks under the game on a bare engine: singletons, the lifecycle log,
 * observables, the device rating and localization arguments. Warden exists just for the singleton
 * test and is registered so that markup can create it. The other tests drive their class directly
 * and read back return values, the log, stored preferences or a string that the subscribers write.
 */
#include "engine/assets/TypeRegistry.h"
#include "engine/storage/Preferences.h"
#include "game/core/DeviceTierDetector.h"
#include "game/core/LifecycleHelper.h"
#include "game/core/LocalizationArguments.h"
#include "game/core/Observable.h"
#include "game/core/Singleton.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

struct Warden : Singleton<Warden> {};

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        _options.registerTypes = [](TypeRegistry& types) { types.Add<Warden>(); };
    }
};

TEST_F(FrameworkTest, ASecondSingletonRemovesItselfAndASuccessorTakesOver) {
    EXPECT_FALSE(Warden::Instance());
    auto first = InstantiateText("<Warden/>");
    auto second = InstantiateText("<Warden name='Late'/>");
    EXPECT_EQ(TakeUncaughtErrors().at(0).Message(), "Instance of Warden already exists, removing Late (Warden)");
    // The surplus object is reported at once, but its reference is checked only after frames have
    // run, when the removal has taken effect.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Warden::Instance()->GetObject(), first);

    first->Destroy();
    // No frame runs after the destruction, so the first Warden must free its place immediately or
    // the successor would be refused as a duplicate.
    auto successor = InstantiateText("<Warden/>");
    EXPECT_EQ(&Warden::Instance()->GetObject(), successor);
}

TEST_F(FrameworkTest, TheLifecycleHelperPutsTheStartAndTheQuitOnRecord) {
    EXPECT_FALSE(LifecycleHelper::IsQuitting());
    // Asked twice, because the question itself must not change the answer.
    EXPECT_FALSE(LifecycleHelper::IsQuitting());
    EXPECT_TRUE(WasLogged("Lifecycle Helper Application Started"));
    EXPECT_FALSE(WasLogged("Lifecycle Helper Application Quitting"));
    StopEngine();
    EXPECT_TRUE(WasLogged("Lifecycle Helper Application Quitting"));
}

TEST_F(FrameworkTest, AnObservableReportsRealChangesInOrderAndEndsOnTheLatestValue) {
    Observable<float> value(NAN);
    std::string heard;
    value.Changed.Subscribe(this, [&](float now) { heard += Format("changed {0}, ", now); });
    value.ChangedWithoutVariables.Subscribe(this, [&] { heard += "plain, "; });
    value.ChangedWithVariables.Subscribe(this, [&](float before, float now) {
        heard += Format("{0} to {1}, ", before, now);
        // Sets the value from inside a notification, so the change to 3 is reported in full before
        // the report of the change to 2 goes on.
        if (now == 2) value.Set(3);
    });
    // Nothing is heard from the first three calls: NaN counts as equal to NaN here, Reset stores 1
    // silently, and setting 1 again is no change.
    value.Set(NAN);
    value.Reset(1);
    value.Set(1);
    value.Set(2);
    // The events fire in a fixed order, whatever the order of subscription above. When the outer
    // report resumes it passes on the current value, so the last entry is 3 and never 2.
    EXPECT_EQ(heard, "1 to 2, 2 to 3, plain, changed 3, plain, changed 3, ");
}

TEST_F(FrameworkTest, RatesTheDeviceOnce) {
    const std::pair<DeviceDescription, DeviceTier> cases[] = {
        {{2000, 4, 1500, 30, 512, 4096, false}, DeviceTier::Low},
        {{4000, 4, 0, 35, 0, 4096, false}, DeviceTier::Mid},
        {{4000, 6, 0, 45, 0, 4096, false}, DeviceTier::Mid},
        {{4000, 6, 0, 45, 0, 4096, true}, DeviceTier::High},
    };
    for (const auto& [device, tier] : cases) {
        // The rating is kept in the preferences, so without this deletion each later case would
        // get the first one's tier.
        Preferences::DeleteKey(DeviceTierDetector::CacheKey);
        Platform::Get().Settings().Device = device;
        EXPECT_EQ(DeviceTierDetector::GetTier(), tier);
    }
    Platform::Get().Settings().Device = cases[0].first;
    EXPECT_EQ(DeviceTierDetector::GetTier(), DeviceTier::High);

    Preferences::DeleteKey(DeviceTierDetector::CacheKey);
    Platform::Get().SetBehavior("device", ServiceBehavior::Refuse);
    // The device is still the one rated Low above, so High is the answer for a failed query and
    // not a rating. It is not stored, which leaves a later call free to rate the device.
    EXPECT_EQ(DeviceTierDetector::GetTier(), DeviceTier::High);
    EXPECT_FALSE(Preferences::HasKey(DeviceTierDetector::CacheKey));
}

TEST_F(FrameworkTest, LocalizationArgumentsAreSortedAndChecked) {
    MixedLocalizationArguments sorted({}, {{1, "b"}, {0, "a"}});
    EXPECT_EQ(sorted.ResolvedArgumentsOrdered->front().String, "a");
    EXPECT_EQ(ErrorOf([] { MixedLocalizationArguments({{0, "a"}, {0, "b"}}, {}); }),
              "duplicate arg with index 0 with value b");
    // A single argument with index 2 leaves 0 and 1 unfilled.
    EXPECT_THROW(MixedLocalizationArguments({{2, "a"}}, {}), Error);
}

} // namespace

} // namespace zt
