/*
 * Setters store a value and mark the cached size and world matrix stale when it really changed;
 * Size and LocalToWorld recompute both on demand, asking the parent first. Two flags travel in
 * opposite directions: staleness spreads down to descendants, layout dirtiness climbs to the
 * ancestors. A change of anchors, pivot or size delta sets both, while moving, turning or scaling
 * leaves the layout alone.
 */
#include "engine/scene/Transform.h"

#include <utility>

namespace zt {

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(_parentTransform ? _parentTransform->InverseTransformPoint(position) : position);
}

void Transform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) Invalidate();
}

void Transform::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) Invalidate();
}

void Transform::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape(_anchorMin, min);
    Reshape(_anchorMax, max);
}

void Transform::SetPivot(Vec2 pivot) { Reshape(_pivot, pivot); }

void Transform::SetSizeDelta(Vec2 sizeDelta) {
    // A width hint that is already set follows the delta only while the anchors coincide, since
    // the span is then zero and the delta is the whole width.
    if (_hints.width && _anchorMin.x == _anchorMax.x) _hints.width = sizeDelta.x;
    if (_hints.height && _anchorMin.y == _anchorMax.y) _hints.height = sizeDelta.y;
    Reshape(_sizeDelta, sizeDelta);
}

void Transform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Transform::SetWidth(float width) {
    if (std::exchange(_hints.width, width) != width) MarkLayoutDirty();
    // Under a parent 200 wide with anchors at 0.25 and 0.75 the span is 100, so a width of 150 is
    // stored as a delta of 50.
    Reshape(_sizeDelta, {width - AnchorSpan().x, _sizeDelta.y});
}

void Transform::SetHeight(float height) {
    if (std::exchange(_hints.height, height) != height) MarkLayoutDirty();
    Reshape(_sizeDelta, {_sizeDelta.x, height - AnchorSpan().y});
}

void Transform::SetLayoutSlot(std::optional<Rect> slot) {
    if (std::exchange(_layoutSlot, slot) != slot) Invalidate();
}

void Transform::Reshape(Vec2& member, Vec2 value) {
    if (std::exchange(member, value) == value) return;
    Invalidate();
    MarkLayoutDirty();
}

void Transform::SetHints(const LayoutHints& hints) {
    _hints = hints;
    // Without a slot the anchors place the object again.
    if (hints.ignoreLayout) SetLayoutSlot({});
    MarkLayoutDirty();
}

void Transform::MarkLayoutDirty() {
    for (Transform* above = this; above; above = above->_parentTransform) {
        above->_layoutDirty = true;
        above->_layoutCache = {};
    }
}

Vec2 Transform::Size() const {
    if (_stale) Refresh();
    return _size;
}

const Affine& Transform::LocalToWorld() const {
    if (_stale) Refresh();
    return _localToWorld;
}

Vec2 Transform::AnchorPoint() const {
    if (!_parentTransform) return {};
    Rect parent = _parentTransform->LocalRect();
    if (_layoutSlot) return parent.Min() + _layoutSlot->Min() + _layoutSlot->Size() * _pivot;
    // A parent 200 wide with its pivot at 0.5 starts at -100; anchors 0 and 1 with an own pivot of
    // 0.25 give -100 + 200 * 0.25 = -50.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec2 Transform::AnchorSpan() const {
    return _parentTransform ? _parentTransform->Size() * (_anchorMax - _anchorMin) : Vec2{};
}

void Transform::Invalidate() {
    // The walk down can stop at an object that was stale before, because its descendants are stale
    // as well.
    if (!std::exchange(_stale, true)) InvalidateChildren();
}

void Transform::Refresh() const {
    _size = _layoutSlot ? _layoutSlot->Size() : AnchorSpan() + _sizeDelta;
    Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    _localToWorld = _parentTransform ? _parentTransform->LocalToWorld() * local : local;
    // The parent was refreshed on the way here, by LocalPosition or LocalToWorld, so no fresh
    // object ends up under a stale one.
    _stale = false;
}

} // namespace zt
