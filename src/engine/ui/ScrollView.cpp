/*
 * Scrolls one child by moving its anchored position. Arrange sizes the content, Range tells how
 * far it outgrows the view, and ScrollTo holds each move within that, be it from a drag, the
 * wheel, a fling or code. A drag moves the content at once and also adds up until LateUpdate,
 * which makes it the speed of the glide after release. Reveal, CenterOn and SetNormalizedPosition
 * lay out first, as the range depends on laid-out sizes, and stop the glide.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/Time.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Raycast.h"

namespace zt {

namespace {

constexpr float WHEEL_STEP = 160;
// The share of its speed that a flung view keeps after a second.
constexpr float DECELERATION = 0.05f;
constexpr float MIN_SPEED = 20;
constexpr float MAX_SPEED = 6000;
// How quickly the fling's speed follows the finger's, per second.
constexpr float SPEED_RESPONSE = 15;

// The shortest move that brings [min, max] inside [viewMin, viewMax].
float ShiftInto(float min, float max, float viewMin, float viewMax) {
    // In a view from 0 to 300, a target from 250 to 350 gives -250 and -50, and the clamp picks
    // -50. For a target inside the view, or one overhanging both ends, the two moves differ in
    // sign and the result is 0.
    float toMin = viewMin - min;
    float toMax = viewMax - max;
    return Clamp(0.f, std::min(toMin, toMax), std::max(toMin, toMax));
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("horizontal", _horizontal);
    fields.Add("vertical", _vertical);
    fields.Add("inertia", _inertia);
}

GameObject* ScrollView::Content() const {
    std::vector<GameObject*> items = Items();
    return items.empty() ? nullptr : items.front();
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
    GetObject().MarkLayoutDirty();
}

Vec2 ScrollView::Measure(float width) {
    if (!Content()) return {};
    return PreferredSize(*Content(), _horizontal ? UNBOUNDED : width - PaddingSize().x) + PaddingSize();
}

void ScrollView::Arrange() {
    GameObject* content = Content();
    if (!content) return;
    Vec2 size = InnerSize();
    // An axis that does not scroll keeps the view's inner size, so its range is 0 and ScrollTo
    // need not look at the flags.
    if (_horizontal) size.x = std::max(size.x, PreferredSize(*content).x);
    if (_vertical) size.y = std::max(size.y, PreferredSize(*content, size.x).y);
    Place(*content, {}, size);
    // New sizes can leave the old offset out of range.
    ScrollTo(Offset());
}

Vec2 ScrollView::Range() const {
    if (!Content()) return {};
    Vec2 spare = Content()->Size() - InnerSize();
    return {std::max(0.f, spare.x), std::max(0.f, spare.y)};
}

Vec2 ScrollView::Offset() const { return Content() ? Content()->AnchoredPosition() : Vec2{}; }

void ScrollView::ScrollTo(Vec2 offset) {
    if (!Content()) return;
    Vec2 range = Range();
    Vec2 clamped{Clamp(offset.x, -range.x, 0), Clamp(offset.y, 0, range.y)};
    // Hitting an end stops the speed on that axis only, so a diagonal fling goes on along the
    // other.
    if (clamped.x != offset.x) _velocity.x = 0;
    if (clamped.y != offset.y) _velocity.y = 0;
    Content()->SetAnchoredPosition(clamped);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 range = Range();
    // With a vertical range of 300, an offset of 75 gives 1 - 0.25 = 0.75.
    return {InverseLerp(0, -range.x, Offset().x), 1 - InverseLerp(0, range.y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ForceLayout(GetObject());
    StopMovement();
    ScrollTo(Range() * Vec2{-Clamp01(position.x), 1 - Clamp01(position.y)});
}

Rect ScrollView::BoundsOf(const GameObject& target) {
    ForceLayout(GetObject());
    return (GetObject().LocalToWorld().Inverse() * target.LocalToWorld()).Bounds(target.LocalRect());
}

void ScrollView::Reveal(const GameObject& target) {
    Rect bounds = BoundsOf(target);
    Rect view = GetObject().LocalRect();
    StopMovement();
    ScrollTo(Offset() + Vec2{ShiftInto(bounds.x, bounds.Max().x, view.x, view.Max().x),
                             ShiftInto(bounds.y, bounds.Max().y, view.y, view.Max().y)});
}

void ScrollView::CenterOn(const GameObject& target) {
    Vec2 center = BoundsOf(target).Center();
    StopMovement();
    ScrollTo(Offset() + GetObject().LocalRect().Center() - center);
}

bool ScrollView::TurnWheel(Vec2 notches) {
    Vec2 range = Range();
    if (range == Vec2{}) return false;
    // Most mice have one wheel, which then serves a view that only moves sideways.
    Vec2 step = range.y > 0 ? -notches : Vec2{notches.y - notches.x, 0};
    StopMovement();
    ScrollTo(Offset() + step * WHEEL_STEP);
    ScrolledByPlayer.Raise();
    return true;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? _horizontal : _vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Vec2 delta = LocalToScreen(GetObject()).Inverse().ApplyToVector(event.delta);
    _draggedThisFrame += delta;
    ScrollTo(Offset() + delta);
    ScrolledByPlayer.Raise();
}

void ScrollView::LateUpdate() {
    float seconds = Time::UnscaledDelta();
    // Emptied before the early return, so that movement does not pile up while inertia is off.
    Vec2 dragged = std::exchange(_draggedThisFrame, {});
    if (!_inertia || seconds <= 0) return;
    // A finger at rest feeds in zeros, so holding still before letting go weakens the fling. The
    // second test keeps the movement of a drag that ended within this frame.
    if (_isDragging || dragged != Vec2{}) {
        _velocity = Lerp(_velocity, dragged / seconds, seconds * SPEED_RESPONSE);
        if (_velocity.Magnitude() > MAX_SPEED) _velocity = _velocity.Normalized() * MAX_SPEED;
    } else if (_velocity.Magnitude() > MIN_SPEED) {
        // The power makes the slowdown independent of the frame rate: a speed of 1000 falls to 50
        // in a second.
        _velocity = _velocity * std::pow(DECELERATION, seconds);
        ScrollTo(Offset() + _velocity * seconds);
    }
}

} // namespace zt
