#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

// Beside a scroll view: once the player lets it rest, it glides back to where their progress is.
class SnapTreeScrollView : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    // In interface units along the content: from its start, or from its middle if it is two-sided.
    void SetProgress(float progress, bool isTwoSided);
    void TriggerAutoScroll();

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { RestartInactivityWait(); }

private:
    void Awake() override;
    void RestartInactivityWait();
    Task<> GlideAfterInactivity();

    Ref<ScrollView> _scrollRect;
    float _inactivityDelay = 3;
    float _scrollDuration = 0.5f;

    float _progressRatio = 0;
    Routine _inactivityWait;
    Tween _glide;
};

} // namespace zt
