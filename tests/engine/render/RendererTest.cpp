/*
 * Checks the order of drawables, what a frame shows through camera and lights, the bounds of
 * sprites, and the mapping from window to screen. Add makes a new object with one component, so
 * objects without a parent stand in the tree as they were created, which decides between drawables
 * of equal layer and order. CentrePixel draws the scene anew at each call, so a change made
 * between two calls shows in the second.
 */
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/RenderTarget.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

struct Overlay : ShapeRenderer {
    bool IsOverlay() const override { return true; }
};

class RendererTest : public EngineTest {
protected:
    template <class T = ShapeRenderer>
    static Ref<T> Add(std::string name, SortingLayer layer = SortingLayer::Default, int order = 0,
                      GameObject* parent = nullptr) {
        Ref<T> added = GameObject::Create(std::move(name), parent)->AddComponent<T>();
        added->sortingLayer = layer;
        added->order = order;
        return added;
    }
    static uint32_t CentrePixel() { return Renderer::Get().Draw(true).ReadPixels().Row(480)[270] & 0xffffff; }
};

TEST_F(RendererTest, SortsByLayerOrderAndTreeWithGroupsAsOneAndOverlaysLast) {
    // Each name is the letter of its expected place. Layers come before orders, Sky, then Default,
    // then Effects, so f is late despite its -9; the overlay comes last despite its layer.
    Add<Overlay>("g", SortingLayer::Sky, -5);
    Add("f", SortingLayer::Effects, -9);
    GameObject& group = Add<SortingGroup>("d", SortingLayer::Default, 1)->GetObject();
    // Counts only inside the group, which as a whole stands at order 1 between b and e. Within it,
    // c is first because its layer is Sky, although it is a child.
    group.AddComponent<ShapeRenderer>()->order = 100;
    Add("c", SortingLayer::Sky, 0, &group);
    Add("e", SortingLayer::Default, 2);
    Add("a");
    Add("b");
    Add("disabled")->SetEnabled(false);
    Add("inactive")->SetActive(false);

    std::string names;
    for (Drawable* drawable : DrawablesInOrder()) names += drawable->GetObject().Name();
    EXPECT_EQ(names, "abcdefg");
}

// The order is kept between frames, so each kind of change must be seen at once.
TEST_F(RendererTest, TheOrderFollowsEveryChangeToTheTree) {
    Ref<ShapeRenderer> a = Add("a"), b = Add("b"), c = Add("c");
    Ref<GameObject> holder = GameObject::Create("h");
    Ref<SortingGroup> group;
    auto names = [] {
        std::string shown;
        for (Drawable* drawable : DrawablesInOrder()) shown += drawable->GetObject().Name();
        return shown;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        const char* expected;
    };
    // Each change builds on those before it: c stays inactive once made so, and "group's order"
    // needs the group made just before. The moved a follows b, as its holder was created after b,
    // until the holder becomes the first sibling.
    const Case cases[] = {
        {"order", [&] { a->order = 5; }, "bca"},
        {"layer", [&] { c->sortingLayer = SortingLayer::Sky; }, "cba"},
        {"disabled", [&] { b->SetEnabled(false); }, "ca"},
        {"enabled", [&] { b->SetEnabled(true); }, "cba"},
        {"inactive", [&] { c->SetActive(false); }, "ba"},
        {"moved", [&] { a->GetObject().SetParent(holder.Get()), a->order = 0; }, "ba"},
        {"holder inactive", [&] { holder->SetActive(false); }, "b"},
        {"holder active", [&] { holder->SetActive(true); }, "ba"},
        {"sibling", [&] { holder->SetAsFirstSibling(); }, "ab"},
        {"component", [&] { holder->AddComponent<ShapeRenderer>(); }, "hab"},
        {"group", [&] { group = holder->AddComponent<SortingGroup>(); }, "hab"},
        {"group's order", [&] { group->order = 1; }, "bha"},
        {"doomed", [&] { b->GetObject().Destroy(); }, "ha"},
    };
    EXPECT_EQ(names(), "abc");
    for (const Case& test : cases) {
        test.make();
        EXPECT_EQ(names(), test.expected) << test.change;
    }
}

TEST_F(RendererTest, DrawsThroughTheCameraUnderTheSumOfGlobalLights) {
    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = {0, 1, 0};
    Ref<ShapeRenderer> wall = Add("Wall");
    wall->GetObject().SetSize({1, 1});
    wall->GetObject().SetPosition({10, 5});
    EXPECT_EQ(CentrePixel(), 0x00ff00u);

    camera->GetObject().SetPosition({10, 5});
    EXPECT_EQ(CentrePixel(), 0xffffffu);
    // Half of the view's width is 2.1 units, so the middle of its right edge is at x 10 + 2.1.
    EXPECT_LT((camera->ViewportToWorldPoint({1, 0.5f}) - Vec2{12.1f, 5}).Magnitude(), 1e-4f);

    for (Color color : {Color{1, 0, 0}, Color{0, 0, 1}}) {
        Ref<Light2D> light = Add<Light2D>("Light");
        light->global = true;
        light->color = color;
    }
    // Red and blue add up to magenta on the white wall; before any light existed, it was drawn at
    // full colour.
    EXPECT_EQ(CentrePixel(), 0xff00ffu);
    wall->unlit = true;
    EXPECT_EQ(CentrePixel(), 0xffffffu);
}

TEST_F(RendererTest, APictureKeepsItsOwnSizeAndPivotUnlessItsObjectIsGivenASize) {
    Sprite::Define("test/post", R"(<svg viewBox="0 0 250 500" data-pivot="0 0"/>)");
    auto scene = InstantiateText(R"(<Object size="9 9">
        <SpriteRenderer name="Own" sprite="test/post" pos="1 1" sortingLayer="Sky" material="_Glow=1"/>
        <SpriteRenderer name="Wide" sprite="test/post" width="2" flipX="true"/>
        <SpriteRenderer name="Fence" sprite="test/post" width="5" mode="Tiled"/>
    </Object>)");
    // 250 of the viewBox make one unit, so the picture is 1 by 2. A width of 2 alone doubles the
    // height to 4, and the flip about the pivot at the left edge takes it to x -2. Tiled, a width
    // of 5 leaves the height at 2.
    auto bounds = [&](const char* name) { return scene->Find(name)->GetComponent<SpriteRenderer>()->Bounds(); };
    EXPECT_EQ(bounds("Own"), (Rect{1, 1, 1, 2}));
    EXPECT_EQ(bounds("Wide"), (Rect{-2, 0, 2, 4}));
    EXPECT_EQ(bounds("Fence"), (Rect{0, 0, 5, 2}));
}

TEST(DisplayTest, MapsAWideWindowThroughItsLetterbox) {
    // A height of 480 gives a screen 270 wide, so the bars take (1000 - 270) / 2 = 365 on each
    // side. Window y counts down and screen y up, so the window's bottom is screen 0.
    Display display(Display::Mode::Headless, 1000, 480);
    EXPECT_EQ(display.WindowToScreen({365, 480}), (Vec2{0, 0}));
    EXPECT_EQ(display.WindowToScreen({635, 0}), Screen::SIZE);
}

} // namespace
} // namespace zt
