#pragma once

#include "base/Event.h"
#include "engine/ui/CanvasState.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/layout/Layout.h"

namespace zt {

// A window on its first child, the content, which is as large as it measures and at least as large as the view.
// The content's anchored position is how far it is scrolled from the top left: up is positive, left negative.
class ScrollView : public Layout, public IPointerHandler, public IDragHandler, public ICanvasModifier {
public:
    void Describe(Fields& fields) override;

    // The player dragged it or turned the wheel over it.
    Event<> ScrolledByPlayer;

    GameObject* Content() const;
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical);

    // 0 is the left or the bottom, 1 the right or the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    // Scrolls just far enough to show an object of the content.
    void Reveal(const GameObject& target);
    void CenterOn(const GameObject& target);
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _isDragging; }
    // False when there is nothing to scroll.
    bool TurnWheel(Vec2 notches);

    Vec2 Measure(float width) override;
    bool CanShrink() const override { return true; }
    void Arrange() override;
    bool ClipsChildren() const override { return true; }
    bool AcceptsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }

private:
    void LateUpdate() override;
    // How far the content can move on each axis.
    Vec2 Range() const;
    Vec2 Offset() const;
    void ScrollTo(Vec2 offset);
    Rect BoundsOf(const GameObject& target);

    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    bool _isDragging = false;
    Vec2 _velocity;
    Vec2 _draggedThisFrame;
};

} // namespace zt
