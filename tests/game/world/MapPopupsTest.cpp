/*
 * Checks the popups that stand over islands on the map: where they are placed, which request wins,
 * and what a travel does to them. The fixture starts each test in the overworld, and Show starts
 * the service's routine, which then advances only as the test runs frames. The waits are therefore
 * part of each test: they decide whether a request arrives during a fade, after it or just before
 * the view switches.
 */
#include "engine/render/Camera.h"
#include "game/world/GameViewManager.h"
#include "game/world/InteractionController.h"
#include "game/world/MapArea.h"
#include "game/world/map/MapPopupsService.h"
#include "game/world/map/PopupMapLocation.h"
#include "support/EconomyTest.h"

namespace zt {
namespace {

class MapPopupsTest : public EconomyTest {
protected:
    static GameViewManager& Views() { return *GameViewManager::Instance(); }

    void SetUp() override {
        EconomyTest::SetUp();
        InteractionController::Instance()->OnRequestSwitchToOverworldView();
        ASSERT_TRUE(RunUntil([] { return Views().IsInOverworld() && !Views().IsSwitchingView(); }));
    }
    // The anchor is a child of the island and serves as the popup's target, so a popup's Target
    // can be compared with it directly.
    static Ref<GameObject> Anchor(std::string_view island) {
        return Scenes::Root().Find(std::string(island) + "/PopupAnchor");
    }
    static void Show(std::shared_ptr<const MapLocationPopupData> data, Ref<GameObject> target) {
        Ref<MapPopupsService> popups = MapPopupsService::Instance();
        // The routine runs on the service itself; nothing here waits for it.
        popups->StartRoutine(popups->ShowPopup(std::move(data), target));
    }
    static std::shared_ptr<MapLocationActiveData> Active(std::string header) {
        return std::make_shared<MapLocationActiveData>(std::move(header), false, [] {});
    }
    // How far, in pixels, the popup stands from the point of the screen where its target is.
    static float DistanceFromTarget(const PopupMapLocation& popup) {
        return (popup.GetObject().Position() - Camera::Main()->WorldToScreenPoint(popup.Target->Position()))
            .Magnitude();
    }
};

TEST_F(MapPopupsTest, APopupStaysOverItsIslandWhileTheMapPans) {
    Ref<GameObject> desert = Anchor("DesertTowerIsland");
    Show(Active("Desert Tower"), desert);
    // Long enough for the fade-in to end, so the popup is open when it is measured.
    RunSeconds(0.5);
    Ref<PopupMapLocation> popup = Scenes::FindComponent<PopupMapLocationActive>();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_LT(DistanceFromTarget(*popup), 1);

    Views().PanToLocation(Assets::Get<LocationAsset>("desert-tower")->PositionOnMap, 0.5f);
    // The pan takes half a second: the first check falls in its middle, the second a quarter of a
    // second after its end.
    RunSeconds(0.25);
    EXPECT_LT(DistanceFromTarget(*popup), 1);
    RunSeconds(0.5);
    EXPECT_LT(DistanceFromTarget(*popup), 1);
}

TEST_F(MapPopupsTest, APanStopsOverItsLocationEvenNearTheEdgeOfTheMap) {
    Ref<LocationAsset> viradizudado = Assets::Get<LocationAsset>("viradizudado");
    Views().PanToLocation(viradizudado->PositionOnMap, 0.5f);
    RunSeconds(1);
    // The view aims 0.95 below the location, and the pan has to reach that height without being
    // held back by the edge of the map.
    Vec2 aim = MapArea::GlobalMapOffset + viradizudado->PositionOnMap + Vec2(0, -0.95f);
    EXPECT_NEAR(InteractionController::Instance()->CurrentPosition().y, aim.y, 1e-4);
}

TEST_F(MapPopupsTest, OnePopupAtATimeUntilTheTravelStarts) {
    Ref<GameObject> town = Anchor("CrankTownIsland");
    Ref<GameObject> desert = Anchor("DesertTowerIsland");
    Show(Active("Crank Town"), town);
    RunSeconds(0.1);
    Ref<PopupMapLocation> active = Scenes::FindComponent<PopupMapLocationActive>();
    // The next request is only a test of the fade rule if the popup is still animating here.
    ASSERT_TRUE(active && active->IsAnimating());
    // Ignored while a fade runs, and for the island that the popup already shows.
    Show(Active("Desert Tower"), desert);
    // Lets the fade finish, so that the next request can be turned down only because its island is
    // already shown.
    RunSeconds(0.4);
    Show(Active("Crank Town again"), town);
    RunFrames(2);
    // Neither request was kept for later: target and text are still those of the first.
    EXPECT_EQ(active->Target, town);
    EXPECT_TRUE(active->IsOpen() && !active->IsAnimating());
    EXPECT_EQ(active->GetObject().Find("Name")->GetComponent<Label>()->Text(), "Crank Town");

    // Another kind of popup: the open one fades out first, then the new one fades in over its island.
    Show(std::make_shared<MapLocationLockedData>(3), desert);
    // The old popup is still fading out, so the new one must not exist yet.
    RunSeconds(0.2);
    EXPECT_FALSE(Scenes::FindComponent<PopupMapLocationLocked>());
    RunSeconds(0.7);
    Ref<PopupMapLocation> locked = Scenes::FindComponent<PopupMapLocationLocked>();
    ASSERT_TRUE(locked && locked->IsOpen());
    EXPECT_FALSE(active->IsOpen());
    EXPECT_EQ(locked->Target, desert);
    EXPECT_LT(DistanceFromTarget(*locked), 1);
    EXPECT_EQ(locked->GetObject().Find("Text")->GetComponent<Label>()->Text(), "unlock with prestige: 3");

    InteractionController::Instance()->InvokeRequestMoveToLocation(Town());
    RunFrames(2);
    // Neither reference was reassigned, so both turn false only because the travel destroyed the
    // popups; hiding them would not be enough.
    EXPECT_FALSE(active || locked);
}

TEST_F(MapPopupsTest, APopupAskedForJustBeforeATravelIsNotShownAfterIt) {
    // The travel may start in any frame of the fade-out before the next popup, the last one included.
    for (int frames = 14; frames <= 20; ++frames) {
        Show(Active("Crank Town"), Anchor("CrankTownIsland"));
        // The first popup must have finished fading in, or the request for the second would be
        // ignored and the loop would test nothing.
        RunSeconds(0.5);
        Show(std::make_shared<MapLocationLockedData>(3), Anchor("DesertTowerIsland"));
        RunFrames(frames);
        InteractionController::Instance()->InvokeRequestMoveToLocation(Town());
        // The check waits for the whole switch, so a popup that a surviving routine opens on the
        // way is found as well.
        ASSERT_TRUE(RunUntil([] { return !Views().IsSwitchingView(); }));
        EXPECT_FALSE(Scenes::FindComponent<PopupMapLocationActive>()) << frames;
        EXPECT_FALSE(Scenes::FindComponent<PopupMapLocationLocked>()) << frames;

        // Returns to the map for the next frame count.
        InteractionController::Instance()->OnRequestSwitchToOverworldView();
        ASSERT_TRUE(RunUntil([] { return Views().IsInOverworld() && !Views().IsSwitchingView(); }));
    }
}

} // namespace
} // namespace zt
