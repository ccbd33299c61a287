/*
 * Answers questions about what the canvases show on the screen: what a point hits, which labels
 * are visible, what can be tapped and which graphics are drawn. Each answer comes from a callback
 * given to a ScreenWalk, which visits objects back to front with their transform, clip and
 * inherited state. Finding a handler is a climb from the object that was hit, and the coordinate
 * helpers need no walk.
 */
#include "engine/ui/Raycast.h"

#include <functional>

#include "base/FastCast.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace zt {

namespace {

// Fainter than this, a label does not count as visible.
constexpr float READABLE_ALPHA = 0.05f;

// The references hold only during one report, so callbacks must copy whatever they keep of the
// state.
struct Shown {
    GameObject& object;
    const CanvasState& state;
    Affine toScreen;
    Rect clip;
    // The nearest object above that clips this one, or null. The clip itself already combines all
    // the masks above.
    GameObject* mask;
    const Canvas* canvas;
    bool isInWorld;

    Rect Visible(const Rect& local) const { return toScreen.Bounds(local).Intersection(clip); }
};

// Reports every object of every canvas with its place on the screen.
class ScreenWalk : public CanvasWalk {
public:
    explicit ScreenWalk(std::function<void(const Shown&)> report) : _report(std::move(report)) {}

    void RunAll() {
        for (Drawable* drawable : DrawablesInOrder()) {
            auto* canvas = FastCast<Canvas>(drawable);
            // A world canvas has no place on the screen without a main camera, so it is passed
            // over.
            if (!canvas || (!canvas->IsOverlay() && !Camera::Main())) continue;
            // These must be set before Run, as Visit and PushClip read them.
            _worldToScreen = canvas->WorldToScreen();
            _isInWorld = !canvas->IsOverlay();
            _canvas = canvas;
            Run(*canvas);
        }
    }

private:
    bool Visit(GameObject& object, const CanvasState& state) override {
        _report(
            {object, state, _worldToScreen * object.LocalToWorld(), _clips.back(), _masks.back(), _canvas, _isInWorld});
        // The children are visited whatever the report found, since they may lie outside their
        // parent.
        return true;
    }
    void PushClip(const GameObject& object, const CanvasState&) override {
        // Each clip is cut by the one beneath it, so the top of the stack is enough: 0 to 100
        // inside 50 to 200 leaves 50 to 100.
        _clips.push_back(
            (_worldToScreen * object.LocalToWorld()).Bounds(object.LocalRect()).Intersection(_clips.back()));
        _masks.push_back(const_cast<GameObject*>(&object));
    }
    void PopClip() override {
        _clips.pop_back();
        _masks.pop_back();
    }

    std::function<void(const Shown&)> _report;
    Affine _worldToScreen;
    // The first entries, the whole screen and no mask, stay in place because pushes and pops are
    // paired, so back() has a value even outside any mask.
    std::vector<Rect> _clips{Screen::BOUNDS};
    std::vector<GameObject*> _masks{nullptr};
    const Canvas* _canvas = nullptr;
    bool _isInWorld = false;
};

// The box of a label's lines, in its object's local space.
Rect LinesOf(Label& label, const GameObject& object) {
    Rect box = object.LocalRect();
    Rect lines = label.Typeset().Bounds();
    // The bounds of the text are measured from the top left corner of the box, hence the left edge
    // for x but the top for y.
    return {box.x + lines.x, box.Max().y + lines.y, lines.width, lines.height};
}

bool HandlesPointers(const GameObject& object) {
    bool handles = false;
    ForEachEnabled<IPointerHandler>(object, [&](IPointerHandler& handler) { handles |= handler.HandlesPointers(); });
    return handles;
}

bool IsRaycastTarget(const GameObject& object) {
    bool target = HandlesPointers(object);
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { target |= graphic.IsRaycastTarget(); });
    return target;
}

} // namespace

GameObject* RaycastInterface(Vec2 screenPoint) {
    GameObject* topmost = nullptr;
    ScreenWalk([&](const Shown& shown) {
        Rect rect = shown.object.LocalRect();
        // Visible gives the upright box around the object, which for a rotated one also covers
        // points outside it. The second test, in local space, rules those out.
        if (shown.state.blocksRaycasts && shown.Visible(rect).Contains(screenPoint) &&
            rect.Contains(shown.toScreen.Inverse().Apply(screenPoint)) && IsRaycastTarget(shown.object)) {
            // Later objects are drawn over earlier ones, so the last match is the topmost.
            topmost = &shown.object;
        }
    }).RunAll();
    return topmost;
}

GameObject* PointerHandlerOf(GameObject* object) {
    while (object && !HandlesPointers(*object)) object = object->RawParent();
    return object;
}

// Outside any canvas the main camera places the object; without a camera, its world coordinates
// are used as they are.
Affine LocalToScreen(const GameObject& object) {
    if (Canvas* canvas = Canvas::Of(object)) return canvas->WorldToScreen() * object.LocalToWorld();
    return Camera::Main() ? Camera::Main()->WorldToScreen() * object.LocalToWorld() : object.LocalToWorld();
}

Rect ScreenRectOf(const GameObject& object) { return LocalToScreen(object).Bounds(object.LocalRect()); }

Vec2 PointerEvent::PositionIn(const GameObject& object) const {
    return LocalToScreen(object).Inverse().Apply(position);
}

std::vector<VisibleLabel> VisibleLabels() {
    std::vector<VisibleLabel> labels;
    ScreenWalk([&](const Shown& shown) {
        ForEachEnabled<Label>(shown.object, [&](Label& label) {
            // The label's alpha counts together with the inherited one: 0.2 under a tint of 0.2
            // gives 0.04, and the label is left out.
            if (label.Text().empty() || label.Alpha() * shown.state.tint.a < READABLE_ALPHA) return;
            Rect rect = shown.Visible(LinesOf(label, shown.object));
            if (!rect.IsEmpty()) labels.push_back({&label, label.PlainText(), rect});
        });
    }).RunAll();
    return labels;
}

std::vector<TappableObject> TappableObjects() {
    std::vector<TappableObject> objects;
    ScreenWalk([&](const Shown& shown) {
        Rect rect = shown.Visible(shown.object.LocalRect());
        if (rect.IsEmpty() || !HandlesPointers(shown.object)) return;
        Control* control = shown.object.GetComponent<Control>();
        // A handler without a Control counts as accepting input. Controls that refuse it stay in
        // the list, marked as such.
        objects.push_back({&shown.object, rect, !control || control->AcceptsInput()});
    }).RunAll();
    // Keeps an object only if a tap at the centre of its visible part would reach it, so one
    // covered just there is dropped even if its edges are free. Each check is a full walk of its
    // own.
    std::erase_if(objects, [](const TappableObject& tappable) {
        return PointerHandlerOf(RaycastInterface(tappable.screenRect.Center())) != tappable.object;
    });
    return objects;
}

std::vector<DrawnGraphic> DrawnGraphics() {
    std::vector<DrawnGraphic> graphics;
    ScreenWalk([&](const Shown& shown) {
        ForEachEnabled<Graphic>(shown.object, [&](Graphic& graphic) {
            float alpha = graphic.Alpha() * shown.state.tint.a;
            if (alpha <= 0) return;
            std::optional<Rect> local;
            if (auto* label = FastCast<Label>(&graphic)) {
                if (!label->Text().empty()) local = LinesOf(*label, shown.object);
            } else if (auto* image = FastCast<Image>(&graphic)) {
                local = image->DrawnRect();
            } else {
                local = shown.object.LocalRect();
            }
            // An empty label or a picture without a sprite draws nothing and is left out.
            if (!local) return;
            Rect whole = shown.toScreen.Bounds(*local);
            // A graphic that is clipped away entirely is still reported, with its whole rectangle
            // beside the visible part.
            graphics.push_back(
                {&graphic, whole.Intersection(shown.clip), whole, alpha, shown.mask, shown.canvas, shown.isInWorld});
        });
    }).RunAll();
    return graphics;
}

// Asks the scroll views above the object, innermost first, since revealing it in one alone could
// leave it out of sight in another.
void ScrollIntoView(const GameObject& object) {
    for (GameObject* at = object.RawParent(); at; at = at->RawParent()) {
        if (ScrollView* view = at->GetComponent<ScrollView>()) view->Reveal(object);
    }
}

} // namespace zt
