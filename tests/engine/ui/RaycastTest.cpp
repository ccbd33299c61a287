/*
 * Asks which object a point on the screen hits, for nested canvases and for canvases that stand in
 * the world. Each hit depends on the order of the canvases, on whether they are enabled and on
 * what their groups let through.
 */
#include "engine/render/Camera.h"
#include "support/InterfaceTest.h"

namespace zt {

using RaycastTest = InterfaceTest;

TEST_F(RaycastTest, TheTopmostShownTargetIsHit) {
    Show(R"(<Canvas name="Popup" order="5"><add.CanvasGroup/><Button name="Front" size="100"/></Canvas>
        <Panel name="Back" size="300"/><Label>Labels let taps through</Label>)");
    auto hit = [] { return RaycastInterface({540, 960})->Name(); };
    EXPECT_EQ(hit(), "Front");
    EXPECT_TRUE(TappableObjects().at(0).interactable);
    // A group that is not interactable still catches the tap; only one that does not block
    // raycasts lets it through to Back.
    Get<CanvasGroup>("Popup")->SetInteractable(false);
    EXPECT_FALSE(TappableObjects().at(0).interactable);
    Get<CanvasGroup>("Popup")->SetBlocksRaycasts(false);
    EXPECT_EQ(hit(), "Back");
    Get<CanvasGroup>("Popup")->SetBlocksRaycasts(true);
    Get<Canvas>("Popup")->SetEnabled(false);
    EXPECT_EQ(hit(), "Back");
    Get<Canvas>("Popup")->SetEnabled(true);
    // Disabling the outer canvas also takes out the popup nested in it, though that one is
    // enabled.
    _canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(IsOverInterface({540, 960}));
}

TEST_F(RaycastTest, WorldCanvasesAreSeenThroughTheCameraAndLieUnderOverlays) {
    Show(R"(<Panel name="Cover" active="false"/>)");
    InstantiateText(R"(<Camera pos="10 0"/>)");
    Ref<GameObject> sign = InstantiateText(R"(<Canvas space="world" pos="11 1" size="250 100"><Button/></Canvas>)");
    RunFrames();
    auto hit = [](Vec2 world) { return RaycastInterface(Camera::Main()->WorldToScreenPoint(world)); };
    // The two points lie 0.45 and 0.55 to the right of the sign's middle, on either side of the
    // button's edge.
    EXPECT_EQ(hit({11.45f, 1.15f}), sign->Find("Button").Get());
    EXPECT_EQ(hit({11.55f, 1}), nullptr);
    _canvas->Find("Cover")->SetActive(true);
    EXPECT_EQ(hit({11, 1})->Name(), "Cover");
}

} // namespace zt
