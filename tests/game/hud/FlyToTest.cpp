/*
 * Sends rewards flying across the canvas and reads the result from the particle emitters, which
 * are found by number. A new flight takes the first emitter that is free, so the order of the
 * Collect calls decides which emitter a test has to look at. The target's name tells where a
 * flight is heading, and the one-shots on the effects source tell whether it was heard.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIParticles.h"
#include "game/core/RewardType.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/AudioManager.h"
#include "game/hud/ResourceCollectorManager.h"
#include "game/hud/ui/ZTResourceCollector.h"
#include "support/GameTest.h"

namespace zt {

namespace {

class FlyToTest : public GameTest {
protected:
    static GameObject& Root() { return MainCanvas::Instance()->GetObject(); }
    static Ref<UIParticles> Emitter(int index) {
        return Root().Find(Format("--emitter-{0}", index))->GetComponent<UIParticles>();
    }
    static void Collect(RewardType type, BigDouble amount) {
        ResourceCollectorManager::Instance()->CollectResource(&Root(), type, amount);
    }
};

TEST_F(FlyToTest, CashStreamsByItsShareOfTheBalanceAndAFourthEffectIsDropped) {
    LocationsManager::Instance()->ActiveLocation->LoadMoney(1000);
    // An amount of zero takes no emitter, so the ten coins after it are the ones on emitter 0.
    Collect(RewardType::Money, 0);
    Collect(RewardType::Money, 10);
    Collect(RewardType::Vials, 5000);
    Collect(RewardType::PrestigeMultiplier, 0.25);
    // Cash, vials and the multiplier already hold the three emitters, so this flight is dropped
    // and emitter 2 keeps the multiplier's 25 particles.
    Collect(RewardType::Nobels, 3);
    RunFrames(2);

    // Ten of 1000 is a share of 0.01. Both numbers fit a straight line over the share: 0.2 + 0.01
    // * 0.8 = 0.208 for the duration, and 10 + 0.01 * 190 = 11.9 for the rate.
    EXPECT_NEAR(Emitter(0)->duration, 0.208f, 1e-4f);
    EXPECT_NEAR(Emitter(0)->rate, 11.9f, 1e-3f);
    EXPECT_TRUE(Emitter(0)->attractor->IsWithin(Root().Find("CashPlace")));
    EXPECT_EQ(Emitter(1)->rate, 200);
    EXPECT_EQ(Emitter(2)->ParticleCount(), 25);
}

TEST_F(FlyToTest, AmountsThatAreNoOrdinaryNumbersDoNoHarm) {
    // With an empty balance the share of the cash would be a division by zero.
    LocationsManager::Instance()->ActiveLocation->LoadMoney(0);
    Collect(RewardType::Nobels, BigDouble::NaN());
    Collect(RewardType::Nobels, BigDouble::PositiveInfinity());
    Collect(RewardType::Money, 5);
    RunFrames(2);
    // Three requests leave the third emitter idle, so one of them starts nothing. The particle
    // count and the duration stay finite.
    EXPECT_EQ(Emitter(0)->ParticleCount(), 200);
    EXPECT_EQ(Emitter(1)->duration, 1);
    EXPECT_FALSE(Emitter(2)->IsEmitting());
}

TEST_F(FlyToTest, AFlightIsHeardUnlessItIsSilentOrDropped) {
    auto effects = AudioManager::Instance()->GetObject().Find("EffectsSource")->GetComponent<AudioSource>();
    // Resets the count, so that the zero below speaks for the two calls that follow: one with no
    // amount, one with the sound turned off.
    effects->Stop();
    Collect(RewardType::Money, 0);
    ResourceCollectorManager::Instance()->CollectResource(&Root(), RewardType::Money, 10, /*playSound=*/false);
    RunFrames(2);
    EXPECT_EQ(effects->OneShotCount(), 0u);
    Collect(RewardType::Money, 10);
    RunFrames(2);
    EXPECT_EQ(effects->OneShotCount(), 1u);
}

TEST_F(FlyToTest, ATargetInAMenuCountsWhileThatIsOpenAndADestroyedOneNever) {
    Ref<GameObject> menu = InstantiateText(R"(<use template="core/Popup"><add.UIMenu MenuType="NotApplicable"/>
        <ZTResourceCollector name="Purse" RewardType="ManhattanScienceRep" _hostingMenu=".."/></use>)",
                                           &Root());
    int collections = 0;
    menu->GetComponentInChildren<ZTResourceCollector>()->ResourceCollection.Subscribe(this, [&] { ++collections; });
    auto destination = [&] {
        // Waits for the flight before to end. Otherwise emitter 0 would still be busy and would
        // show the old target.
        RunSeconds(1.1);
        Collect(RewardType::ManhattanScienceRep, 1);
        return Emitter(0)->attractor->Name();
    };

    EXPECT_EQ(destination(), "DefaultTarget");
    menu->GetComponent<UIMenu>()->OpenMenu();
    EXPECT_EQ(destination(), "Purse");
    menu->GetComponent<UIMenu>()->CloseMenu();
    EXPECT_EQ(destination(), "DefaultTarget");
    // Of the three flights, only the one sent while the menu was open arrived at the purse.
    EXPECT_EQ(collections, 1);

    Ref<GameObject> first = InstantiateText(R"(<ZTResourceCollector name="First" RewardType="ManhattanScienceRep"/>)");
    // A second target for the same reward does not replace the first, and does not inherit its
    // flights when that is destroyed: they go to the default target.
    InstantiateText(R"(<ZTResourceCollector name="Second" RewardType="ManhattanScienceRep"/>)");
    EXPECT_EQ(destination(), "First");
    first->Destroy();
    EXPECT_EQ(destination(), "DefaultTarget");
}

} // namespace

} // namespace zt
