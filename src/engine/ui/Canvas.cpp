/*
 * Draws a canvas's subtree and answers how canvases nest, show and sort. Draw runs a DrawingWalk,
 * whose Visit gets each object with the CanvasState that applies to it; modifiers such as
 * CanvasGroup shape that state. Of and Outer climb the parents, and the questions about
 * visibility, space and sorting build on them.
 */
#include "engine/ui/Canvas.h"

#include "base/Math.h"
#include "engine/assets/Fields.h"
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
        // Returning false here skips the object's graphics.
        if (state.tint.a < MIN_ALPHA) return false;
        ForEachEnabled<Graphic>(
            object, [&](Graphic& graphic) { graphic.Draw(_painter, state.look * object.LocalToWorld(), state); });
        return true;
    }
    void PushClip(const GameObject& object, const CanvasState& state) override {
        _painter.PushClip(object.LocalRect(), state.look * object.LocalToWorld());
    }
    void PopClip() override { _painter.PopClip(); }

    Painter& _painter;
};

} // namespace

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("space", _space);
    fields.Add("overrideSorting", _overrideSorting);
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", _alpha);
    fields.Add("interactable", _interactable);
    fields.Add("blocksRaycasts", _blocksRaycasts);
}

// The search starts at the object itself, so a canvas object belongs to its own canvas.
Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->RawParent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

bool Canvas::Shows(const GameObject& object) {
    if (!object.IsActiveInHierarchy()) return false;
    // One disabled canvas anywhere up the chain hides the object, even if the nearest is enabled.
    for (const Canvas* canvas = Of(object); canvas; canvas = canvas->Outer()) {
        if (!canvas->IsEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::Outer() const { return GetObject().RawParent() ? Of(*GetObject().RawParent()) : nullptr; }

bool Canvas::IsOverlay() const {
    const Canvas* outer = Outer();
    // The outermost canvas decides; the space set on a nested one has no effect.
    return outer ? outer->IsOverlay() : _space == CanvasSpace::Overlay;
}

bool Canvas::SortsItself() const { return _overrideSorting || order != 0 || !Outer(); }

Affine Canvas::WorldToScreen() const {
    Camera* camera = IsOverlay() ? nullptr : Camera::Main();
    // An overlay, or a scene without a main camera, uses world coordinates as screen coordinates.
    return camera ? camera->WorldToScreen() : Affine{};
}

CanvasState Canvas::InheritedState() const {
    CanvasState state;
    // Starts at the parent, so modifiers on the canvas's own object are not included.
    for (GameObject* at = GetObject().RawParent(); at; at = at->RawParent()) {
        ForEachEnabled<ICanvasModifier>(*at, [&](ICanvasModifier& modifier) { modifier.Modify(state); });
    }
    return state;
}

void Canvas::Draw(Painter& painter) { DrawingWalk(painter).Run(*this); }

void Canvas::Awake() {
    GameObject& object = GetObject();
    // A nested canvas keeps the scale and layout it was given; only an outermost one is set up
    // here.
    if (Outer()) return;
    if (_space == CanvasSpace::World) {
        object.SetScale(object.Scale() / Sprite::PIXELS_PER_UNIT);
    } else {
        object.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        object.SetSizeDelta(Screen::SIZE);
        // With a pivot of 0.5 this is the middle of the screen, so the rectangle covers it
        // exactly.
        object.SetPosition(Screen::SIZE * object.Pivot());
    }
}

// Layout passes a disabled canvas by, so it may have some catching up to do.
void Canvas::OnEnable() { GetObject().MarkLayoutDirty(); }

void SafeArea::Awake() {
    // Anchors are shares of the parent: an edge a tenth of the way across becomes 0.1. This fits
    // when the parent fills the screen.
    Vec2 share{1 / Screen::SIZE.x, 1 / Screen::SIZE.y};
    GetObject().SetAnchors(Screen::SAFE_AREA.Min() * share, Screen::SAFE_AREA.Max() * share);
}

void CanvasGroup::Modify(CanvasState& state) const {
    // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. The flags can only be cleared, so
    // an inner group can't re-enable what an outer one turned off.
    state.tint.a *= Clamp01(_alpha);
    state.interactable &= _interactable;
    state.blocksRaycasts &= _blocksRaycasts;
}

} // namespace zt
