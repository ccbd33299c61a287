#include "engine/ui/Raycast.h"

#include <functional>

#include "base/FastCast.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace zt {

namespace {

// Fainter than this, a label does not count as visible.
constexpr float READABLE_ALPHA = 0.05f;

struct Shown {
    GameObject& object;
    const CanvasState& state;
    Affine toScreen;
    Rect clip;

    Rect Visible(const Rect& local) const { return toScreen.Bounds(local).Intersection(clip); }
};

// Reports every object of every canvas with its place on the screen.
class ScreenWalk : public CanvasWalk {
public:
    explicit ScreenWalk(std::function<void(const Shown&)> report) : _report(std::move(report)) {}

    void RunAll() {
        for (Drawable* drawable : DrawablesInOrder()) {
            auto* canvas = FastCast<Canvas>(drawable);
            if (!canvas || (!canvas->IsOverlay() && !Camera::Main())) continue;
            _worldToScreen = canvas->WorldToScreen();
            Run(*canvas);
        }
    }

private:
    bool Visit(GameObject& object, const CanvasState& state) override {
        _report({object, state, _worldToScreen * object.LocalToWorld(), _clips.back()});
        return true;
    }
    void PushClip(const GameObject& object, const CanvasState&) override {
        _clips.push_back(
            (_worldToScreen * object.LocalToWorld()).Bounds(object.LocalRect()).Intersection(_clips.back()));
    }
    void PopClip() override { _clips.pop_back(); }

    std::function<void(const Shown&)> _report;
    Affine _worldToScreen;
    std::vector<Rect> _clips{Screen::BOUNDS};
};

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
        if (shown.state.blocksRaycasts && shown.Visible(rect).Contains(screenPoint) &&
            rect.Contains(shown.toScreen.Inverse().Apply(screenPoint)) && IsRaycastTarget(shown.object)) {
            topmost = &shown.object;
        }
    }).RunAll();
    return topmost;
}

GameObject* PointerHandlerOf(GameObject* object) {
    while (object && !HandlesPointers(*object)) object = object->RawParent();
    return object;
}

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
            if (label.Text().empty() || label.Alpha() * shown.state.tint.a < READABLE_ALPHA) return;
            Rect box = shown.object.LocalRect();
            Rect lines = label.Typeset().Bounds();
            Rect rect = shown.Visible({box.x + lines.x, box.Max().y + lines.y, lines.width, lines.height});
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
        objects.push_back({&shown.object, rect, !control || control->AcceptsInput()});
    }).RunAll();
    std::erase_if(objects, [](const TappableObject& tappable) {
        return PointerHandlerOf(RaycastInterface(tappable.screenRect.Center())) != tappable.object;
    });
    return objects;
}

void ScrollIntoView(const GameObject& object) {
    for (GameObject* at = object.RawParent(); at; at = at->RawParent()) {
        if (ScrollView* view = at->GetComponent<ScrollView>()) view->Reveal(object);
    }
}

} // namespace zt
