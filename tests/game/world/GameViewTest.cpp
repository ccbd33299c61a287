/*
 * Tests of touch input, camera movement and travel between the plant, the laboratory, the map and
 * other locations. Input is injected as raw events and handled while frames run; the results are
 * read back from InteractionController, which moves the camera and takes requests, and
 * GameViewManager, which carries out the switches. A switch spans many frames, so a test has to
 * wait for it before reading the new view.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/SpeechBubble.h"
#include "game/core/GameFeatures.h"
#include "game/lab/Lab.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "game/world/CloudTransition.h"
#include "game/world/GameViewManager.h"
#include "game/world/Interactable.h"
#include "game/world/InteractionController.h"
#include "game/world/LocationDependentSprite.h"
#include "game/world/MapArea.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

// In the sky, clear of the HUD and of everything that the location offers to tap.
constexpr Vec2 LEFT{420, 1530};
// The points lie 120 pixels apart on one line, so a target at one of them is not hit by a press at
// another.
constexpr Vec2 RIGHT{660, 1530};
constexpr Vec2 NOWHERE{540, 1530};

class GameViewTest : public EconomyTest {
protected:
    static InteractionController& Controller() { return *InteractionController::Instance(); }
    static GameViewManager& Views() { return *GameViewManager::Instance(); }
    static Vec2 CameraAt() { return Controller().CurrentPosition(); }

    // Writes its events into `_touches`, under its name.
    Ref<Interactable> Target(const std::string& name, Vec2 screenPoint) {
        auto object = InstantiateText(R"(<Object size="0.4"><add.BoxCollider/><add.Interactable/></Object>)");
        object->SetPosition(Camera::Main()->ScreenToWorldPoint(screenPoint));
        auto target = object->GetComponent<Interactable>();
        auto record = [&](Event<>& event, const std::string& text) {
            // The text is captured by value because the handler outlives this call.
            event.Subscribe(this, [this, text] { _touches += text + ";"; });
        };
        record(target->OnTouchPhaseBegin, name + " begin");
        record(target->OnTouchPhaseStationary, name + " hold");
        record(target->OnTouchPhaseTap, name + " tap");
        record(target->OnTouchPhaseEnd, name + " end");
        return target;
    }
    // The middle event repeats the starting point, which gives the touch a stationary phase. The
    // release at `to` comes without a move there first. Exchanging the record for an empty one
    // lets each press be judged alone.
    std::string Press(Vec2 from, Vec2 to) {
        for (InputEvent event : {InputEvent::Down(from), InputEvent::Move(from), InputEvent::Up(to)}) {
            Input::Inject(event);
            RunFrames();
        }
        return std::exchange(_touches, {});
    }
    // Each move gets a frame of its own, so `frames` sets the speed: 100 pixels over 40 frames are
    // 2.5 per frame, while a Swipe of 400 over 6 is about 67. The time after the release lets the
    // camera come to rest before it is read.
    void Drag(Vec2 from, Vec2 by, int frames = 40) {
        Input::Inject(InputEvent::Down(from));
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            Input::Inject(InputEvent::Move(from + by * (static_cast<float>(frame) / static_cast<float>(frames))));
        }
        RunFrames();
        Input::Inject(InputEvent::Up(from + by));
        RunSeconds(0.6);
    }
    void Swipe(float dx) { Drag(NOWHERE, {dx, 0}, 6); }
    void FinishSwitch() {
        ASSERT_TRUE(RunUntil([] { return !Views().IsSwitchingView(); }));
    }

    std::string _touches;
};

TEST_F(GameViewTest, ATapIsAPressThatEndsOnTheOneObjectItBeganOn) {
    Target("a", LEFT);
    Target("b", RIGHT);
    // The target hears a begin where the press starts and an end where it is released, even if
    // these are different objects. The tap comes in addition when both are the same.
    EXPECT_EQ(Press(LEFT, LEFT), "a begin;a hold;a tap;a end;");
    EXPECT_EQ(Press(LEFT, NOWHERE), "a begin;a hold;");
    EXPECT_EQ(Press(NOWHERE, LEFT), "a end;");
    EXPECT_EQ(Press(LEFT, RIGHT), "a begin;a hold;b end;");

    // With two targets on the same spot, both hear the touch but neither is tapped. The panel
    // added afterwards covers the screen and keeps touches from the world altogether.
    Target("c", RIGHT);
    EXPECT_EQ(Press(RIGHT, RIGHT), "b begin;c begin;b hold;c hold;b end;c end;");
    InstantiateText(R"(<Canvas><Panel/></Canvas>)");
    RunFrames();
    EXPECT_EQ(Press(LEFT, LEFT), "");
}

TEST_F(GameViewTest, ATappedCharacterTalks) {
    Game().GameFeatures->UnlockCrankJuice();
    RunSeconds(1);
    Ref<InteractableCharacter> character = Scenes::FindComponent<InteractableCharacter>();
    character->OnTouchPhaseTap.Raise();
    RunFrames(2);
    EXPECT_TRUE(character->GetComponent<SpeechBubble>()->IsSpeaking());
}

TEST_F(GameViewTest, DraggingAndTheWheelStayWithinTheLimits) {
    // The first number is the upper limit of the camera's height and the second the lower one.
    Controller().SetViewPortDimensions({0.5f, -1.5f});
    Drag(NOWHERE, {0, 100});
    // Dragging up lowers the camera. A range is checked, not a value, which leaves room for the
    // exact scale of pixels to world units.
    EXPECT_LT(CameraAt().y, -0.35f);
    EXPECT_GT(CameraAt().y, -0.7f);
    Drag(NOWHERE, {50, -900});
    // The drag goes far beyond the top, so the camera stops at 0.5, and the 50 pixels sideways
    // leave it centred.
    EXPECT_EQ(CameraAt(), (Vec2{0, 0.5f}));
    Input::Inject(InputEvent::Wheel(NOWHERE, {0, -20}));
    RunFrames(2);
    EXPECT_EQ(CameraAt().y, -1.5f);
}

TEST_F(GameViewTest, ADragThatStartsOnAPanBlockerMovesNothing) {
    // With the laboratory unlocked and wide limits, neither of them could be what stops the
    // camera; that leaves the blocker.
    Game().GameFeatures->UnlockLab();
    Controller().SetViewPortDimensions({5, -5});
    Target("crank", NOWHERE)->ShouldBlockPan = true;
    Drag(NOWHERE, {0, -400});
    Swipe(-400);
    EXPECT_EQ(CameraAt(), Vec2());
}

TEST_F(GameViewTest, ASwipeReachesTheLaboratoryOnceItIsUnlocked) {
    Swipe(-400);
    EXPECT_EQ(CameraAt().x, 0);
    Game().GameFeatures->UnlockLab();
    Swipe(-400);
    EXPECT_EQ(Views().CurrentLocalView(), LocalView::Lab);
    EXPECT_FLOAT_EQ(CameraAt().x, LAB_VIEW_OFFSET);

    // The plant's limits don't apply here, even when they change.
    Here().PowerPlant->ViewportDimensionsChanged.Raise({9, -90});
    // The wheel stops at the laboratory's own bottom, not at the -90 just announced for the plant.
    Input::Inject(InputEvent::Wheel(NOWHERE, {0, -100}));
    RunFrames(2);
    EXPECT_EQ(CameraAt().y, Here().Lab->MaximumBottom);
    // The two requests follow each other without a frame between, and the later one has to win.
    Controller().ScrollToTop();
    Controller().MoveToCrank();
    RunSeconds(1);
    EXPECT_EQ(CameraAt(), Vec2());
}

TEST_F(GameViewTest, TheMapLeadsBackToTheSameViewOrOnToAnotherLocation) {
    Game().GameFeatures->UnlockLab();
    Controller().MoveToLab();
    RunSeconds(0.3);
    Ref<PowerPlant> plant = Here().PowerPlant;
    float zoom = Controller().Height();

    Controller().OnRequestSwitchToOverworldView();
    // This request arrives while the switch to the map is under way and has to be ignored;
    // otherwise the journey would end at the twin.
    Controller().InvokeRequestMoveToLocation(Twin());
    FinishSwitch();
    EXPECT_TRUE(Views().IsInOverworld());
    Controller().MoveToCrank();
    RunSeconds(0.3);
    // On the map, moving to the crank centres on the current location's place instead of the
    // plant.
    EXPECT_EQ(CameraAt(), MapArea::GlobalMapOffset + Town()->PositionOnMap + Vec2(0, -0.95f));

    Controller().OnRequestOpenCurrentLocation();
    FinishSwitch();
    // The reference turns false once its object is destroyed, so this shows that the plant
    // outlived the trip to the map. After the move to the twin the same reference has to be false.
    EXPECT_TRUE(plant);
    EXPECT_EQ(CameraAt(), (Vec2{LAB_VIEW_OFFSET, 0}));

    Controller().InvokeRequestMoveToLocation(Twin());
    FinishSwitch();
    EXPECT_EQ(Here().ID(), TWIN_ID);
    EXPECT_FALSE(plant || Views().IsInOverworld());
    EXPECT_EQ(CameraAt(), Vec2());
    EXPECT_EQ(Controller().Height(), zoom);
}

// The curtain closes over the plant on the way to the map and parts over it, then closes and parts again on the way
// into the next location.
TEST_F(GameViewTest, CloudsCloseOverEveryJourneyAndPartOnArrival) {
    GameObject& clouds = *Scenes::FindComponent<CloudTransition>()->GetObject().Find("Clouds");
    auto gap = [&] { return clouds.Find("Right")->AnchoredPosition().x - clouds.Find("Left")->AnchoredPosition().x; };
    EXPECT_FALSE(clouds.IsActiveSelf());
    for (int journey = 0; journey < 2; ++journey) {
        journey == 0 ? Controller().OnRequestSwitchToOverworldView() : Controller().InvokeRequestMoveToLocation(Twin());
        // The curtain is open again by the time the switch ends, so the narrowest gap has to be
        // tracked while it runs.
        float narrowest = gap();
        ASSERT_TRUE(RunUntil([&] {
            narrowest = std::min(narrowest, gap());
            return !Views().IsSwitchingView();
        }));
        EXPECT_TRUE(clouds.IsActiveSelf()) << journey;
        EXPECT_LT(narrowest, 1) << journey;
        EXPECT_GT(gap(), 1000) << journey;
    }
    EXPECT_EQ(Here().ID(), TWIN_ID);
}

TEST_F(GameViewTest, ALockedOrClosedLocationRefusesUntilItOpens) {
    PremiumUnlockableAsset unlocker;
    // The route points to a local object, so it is cleared before that object goes out of scope.
    Twin()->BasicUnlockRoute = {&unlocker};
    Controller().InvokeRequestMoveToLocation(Twin());
    EXPECT_FALSE(Views().IsSwitchingView());
    Twin()->BasicUnlockRoute.reset();
    Twin()->RequiredMilestones = {Assets::Get<MilestonePrototype>("crank-town-prestige-3")};
    Controller().InvokeRequestMoveToLocation(Twin());
    EXPECT_FALSE(Views().IsSwitchingView());
    Twin()->RequiredMilestones.clear();
    EXPECT_TRUE(Views().CanEnter(Twin()));

    Enter(Festival());
    Enter(Town());
    // The event is still closed three days after it was entered, and can be entered again after
    // six.
    SkipDays(3);
    EXPECT_FALSE(Views().CanEnter(Festival()));
    SkipDays(3);
    EXPECT_TRUE(Views().CanEnter(Festival()));
}

TEST_F(GameViewTest, AnExpiredEventIsStartedAgainEvenFromInsideIt) {
    Enter(Festival());
    SkipDays(6);
    // In a running location this request leads back to the same plant. Here the event has run out,
    // so it counts as a second start after the one from Enter.
    Controller().OnRequestOpenCurrentLocation();
    FinishSwitch();
    EXPECT_EQ(Locations().GetEventLocationData(Festival()).TimesStarted, 2);
}

TEST_F(GameViewTest, TimeSuspendedDoesNotCountAgainstALoad) {
    Controller().InvokeRequestMoveToLocation(Twin());
    // Waits for the middle of the journey, when the old location is gone and the next is not yet
    // active, so that the suspension falls inside the load.
    ASSERT_TRUE(RunUntil([] { return !Locations().ActiveLocation; }));
    Away(600);
    FinishSwitch();
    EXPECT_EQ(Here().ID(), TWIN_ID);
}

TEST_F(GameViewTest, AFailedLoadLogsItsCauseAndCrashes) {
    Locations().ActiveLocationChanged.Subscribe(this, [] { throw Error("The ferry sank"); });
    Controller().InvokeRequestMoveToLocation(Twin());
    // FinishSwitch would not do here, because a failed load leaves the view switching. The cause
    // goes to the log, while the error that escapes carries a general message.
    RunSeconds(3);
    std::vector<Error> errors = TakeUncaughtErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Message(), "Location Failed to Load!");
    EXPECT_TRUE(WasLogged("The ferry sank"));
    EXPECT_TRUE(Views().IsSwitchingView());
}

TEST_F(GameViewTest, DecorationsFollowTheCameraAndTheLocation) {
    auto hill = InstantiateText(
        R"(<Object pos="1 2"><add.ParallaxComponent _affectXTransform="true" _xSensitivity="3"/></Object>)");
    auto badge = InstantiateText(R"(<Image><add.LocationDependentSprite _targetImage="." _fallbackSprite="icons/lock">
        <set field="SpritesByLocation">[{ "Location": "test-twin", "Sprite": "icons/star" }]</set>
      </add.LocationDependentSprite></Image>)")
                     ->GetComponent<Image>();
    Controller().SetLocalViewOffsetX(LAB_VIEW_OFFSET / 2);
    RunFrames(3);
    // Half the way to the laboratory times the sensitivity of 3 adds 1.5 to the starting x of 1.
    // The y stays at 2, as only x is set to follow.
    EXPECT_EQ(hill->LocalPosition(), (Vec2{2.5f, 2}));
    EXPECT_EQ(badge->GetSprite().Name(), "lock");
    Enter(Twin());
    EXPECT_EQ(badge->GetSprite().Name(), "star");
}

} // namespace
} // namespace zt
