#pragma once

#include "game/core/DynamicEnumSelector.h"

namespace zt {

class FrameAnimation;
class UIMenu;

// Plays one of several frame animations on an image. The selected enumeration value is the index of the one that
// starts when its menu first opens.
class UIFrameAnimator : public DynamicEnumSelector {
public:
    void Describe(Fields& fields) override;

    // The animation that is already playing goes on as it was.
    void StartAnimation(int animationIndex, bool loop);
    // None, with a warning, if `selectedEnum` is no registered enumeration.
    const EnumInfo* GetSelectedEnumType() const;

    std::vector<Ref<FrameAnimation>> Animations;

private:
    void Start() override;
    Task<> PlayFrames();
    Task<> OnMenuOpened();

    Ref<UIMenu> _associatedMenu;
    Ref<Image> _target;
    bool _startsActive = false;
    bool _startsLooping = false;
    int _delayedStartMiliseconds = 0;

    bool _isAnimationVisible = false;
    int _currentFrame = 0;
    Ref<FrameAnimation> _currentAnimation;
    bool _shouldLoop = false;
    bool _hasStarted = false;
};

} // namespace zt
