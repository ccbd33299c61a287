/*
 * Glides a scroll view back to a stored ratio after the player leaves it alone. SetProgress stores
 * the ratio without moving anything; a release or a player's scroll restarts the wait, and its end
 * starts the glide. A press stops both.
 */
#include "game/progression/ui/SnapTreeScrollView.h"

#include "engine/tween/Tweens.h"

namespace zt {

void SnapTreeScrollView::Describe(Fields& fields) { FIELDS(_scrollRect, _inactivityDelay, _scrollDuration); }

// Drags that begin on a node, and the wheel, reach only the scroll view.
void SnapTreeScrollView::Awake() {
    if (_scrollRect) _scrollRect->ScrolledByPlayer.Subscribe(this, &SnapTreeScrollView::RestartInactivityWait);
}

void SnapTreeScrollView::SetProgress(float progress, bool isTwoSided) {
    // The size read next must already include pending layout changes.
    ForceLayout(_scrollRect->GetObject());
    Vec2 size = Ref(_scrollRect->Content())->Size();
    float extent = _scrollRect->IsVertical() ? size.y : size.x;
    // With content 1000 long, a progress of 200 gives 0.2, or 0.7 when two-sided; the clamp holds
    // anything past an end at that end.
    _progressRatio = Clamp01(progress / extent + (isTwoSided ? 0.5f : 0));
}

void SnapTreeScrollView::OnPointerDown(const PointerEvent&) {
    _glide.Kill();
    _inactivityWait.Stop();
}

void SnapTreeScrollView::RestartInactivityWait() {
    _glide.Kill();
    _inactivityWait.Stop();
    _inactivityWait = StartRoutine(GlideAfterInactivity());
}

Task<> SnapTreeScrollView::GlideAfterInactivity() {
    do {
        // A drag still held when the delay ends earns another full delay.
        co_await Seconds(_inactivityDelay);
    } while (_scrollRect && _scrollRect->IsDragging());
    TriggerAutoScroll();
}

void SnapTreeScrollView::TriggerAutoScroll() {
    if (!_scrollRect || !_scrollRect->Content()) return;
    _glide.Kill();
    // The view ignores an axis along which it does not scroll.
    auto scrollTo = [view = _scrollRect](Vec2 position) { view->SetNormalizedPosition(position); };
    _glide = Tweens::Value(this, _scrollRect->NormalizedPosition(), Vec2{_progressRatio, _progressRatio},
                           _scrollDuration, scrollTo)
                 .SetEase(Ease::Linear);
}

} // namespace zt
