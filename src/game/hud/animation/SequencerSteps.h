#pragma once

#include "engine/Prelude.h"
#include "engine/tween/AnimationStep.h"

namespace zt {

class ImageWithMaterialInstance;
class UIParticles;

// What the game adds to the steps and actions of an AnimationSequencer.

// Plays an emitter, and holds the sequence up for a while.
class PlayCanvasParticleSystemAnimationStep : public AnimationStep {
public:
    void Describe(Fields& fields) override;
    void AddTweenToSequence(Sequence sequence) override;
    void SetTarget(UIParticles* emitter);

    Ref<UIParticles> particleSystem;
    float duration = 1;
    bool stopEmittingWhenOver = false;
};

// Tweens a float of the material of an ImageWithMaterialInstance.
class MaterialDoTween : public TweenAction {
public:
    void Describe(Fields& fields) override { FIELDS(_fieldName, _targetValue); }
    Tween GenerateTween(GameObject& target, float duration) override;
    void ResetToInitialState() override;

private:
    std::string _fieldName;
    float _targetValue = 0;
    Ref<ImageWithMaterialInstance> _targetImage;
    float _previousValue = 0;
};

// Swaps the picture of an image at the end of the step.
class LeanImageSpriteTransition : public TweenAction {
public:
    static Tween Register(Image* target, zt::Sprite sprite, float duration);

    void Describe(Fields& fields) override { FIELDS(Sprite); }
    Tween GenerateTween(GameObject& target, float duration) override;

    zt::Sprite Sprite;
};

namespace LeanExtensions {

// The same swap; gives the image back.
Image* SetActiveTransition(Image* target, Sprite sprite, float duration);

} // namespace LeanExtensions

} // namespace zt
