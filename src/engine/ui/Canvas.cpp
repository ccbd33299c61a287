#include "engine/ui/Canvas.h"

#include "base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace zt {

namespace {

// Fainter than this, a subtree is not worth drawing.
constexpr float MIN_ALPHA = 1 / 255.f;

class DrawingWalk : public CanvasWalk {
public:
    explicit DrawingWalk(Painter& painter) : _painter(painter) {}

private:
    bool Visit(GameObject& object, const CanvasState& state) override {
        if (state.tint.a < MIN_ALPHA) return false;
        ForEachEnabled<Graphic>(
            object, [&](Graphic& graphic) { graphic.Draw(_painter, state.look * object.LocalToWorld(), state); });
        return true;
    }
    void PushClip(const GameObject& object, const CanvasState& state) override {
        _painter.PushClip(object.GetRect(), state.look * object.LocalToWorld());
    }
    void PopClip() override { _painter.PopClip(); }

    Painter& _painter;
};

} // namespace

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

bool Canvas::Shows(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    for (const Canvas* canvas = Of(object); canvas; canvas = canvas->Outer()) {
        if (!canvas->IsEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::Outer() const { return Owner().Parent() ? Of(*Owner().Parent()) : nullptr; }

bool Canvas::IsOverlay() const {
    const Canvas* outer = Outer();
    return outer ? outer->IsOverlay() : _space == CanvasSpace::Overlay;
}

bool Canvas::SortsItself() const { return _overrideSorting || order != 0 || !Outer(); }

Affine Canvas::WorldToScreen() const {
    Camera* camera = IsOverlay() ? nullptr : Camera::Main();
    return camera ? camera->WorldToScreen() : Affine{};
}

CanvasState Canvas::InheritedState() const {
    CanvasState state;
    for (GameObject* at = Owner().Parent(); at; at = at->Parent()) {
        ForEachEnabled<ICanvasModifier>(*at, [&](ICanvasModifier& modifier) { modifier.Modify(state); });
    }
    return state;
}

void Canvas::Draw(Painter& painter) { DrawingWalk(painter).Run(*this); }

void Canvas::Awake() {
    GameObject& object = Owner();
    if (Outer()) {
        if (object.SizeDelta() == Vec2{} && object.AnchorMin() == object.AnchorMax()) object.SetAnchors({0, 0}, {1, 1});
    } else if (_space == CanvasSpace::World) {
        object.SetLocalScale(object.LocalScale() / Sprite::PIXELS_PER_UNIT);
    } else {
        object.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        object.SetSizeDelta(Screen::SIZE);
        object.SetPosition(Screen::SIZE * object.Pivot());
    }
}

void SafeArea::Awake() {
    Vec2 share{1 / Screen::SIZE.x, 1 / Screen::SIZE.y};
    Owner().SetAnchors(Screen::SAFE_AREA.Min() * share, Screen::SAFE_AREA.Max() * share);
}

void CanvasGroup::Modify(CanvasState& state) const {
    state.tint.a *= Clamp01(_alpha);
    state.interactable &= _interactable;
    state.blocksRaycasts &= _blocksRaycasts;
}

} // namespace zt
