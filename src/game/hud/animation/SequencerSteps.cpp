/*
 * Adds an emitter, a material value and a sprite swap to what an animation sequence can play. The
 * emitter step appends its waits and callbacks to the sequence itself, while the two actions
 * return a tween for the caller to place.
 */
#include "game/hud/animation/SequencerSteps.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIParticles.h"
#include "game/hud/animation/ImageWithMaterialInstance.h"

namespace zt {

void PlayCanvasParticleSystemAnimationStep::Describe(Fields& fields) {
    AnimationStep::Describe(fields);
    FIELDS(particleSystem, duration, stopEmittingWhenOver);
}

void PlayCanvasParticleSystemAnimationStep::SetTarget(UIParticles* emitter) { particleSystem = emitter; }

void PlayCanvasParticleSystemAnimationStep::AddTweenToSequence(Sequence sequence) {
    // With a delay of 0.5 and a duration of 1, the emitter plays at 0.5 and whatever is appended
    // next starts at 1.5. The callbacks capture this, so the step has to outlive the sequence.
    sequence.AppendInterval(delay)
        .AppendCallback([this] { particleSystem->Play(); })
        .AppendInterval(duration)
        .AppendCallback([this] {
            if (stopEmittingWhenOver) particleSystem->Stop();
        });
}

Tween MaterialDoTween::GenerateTween(GameObject& target, float duration) {
    // Found once and kept, so later calls use the same image whatever target they get.
    if (!_targetImage) _targetImage = target.GetComponent<ImageWithMaterialInstance>();
    if (!_targetImage) {
        Log::Error(Format("{0} does not have {1} component", target.Name(), "ImageWithMaterialInstance"));
        return {};
    }
    // Read before the tween changes it, so that ResetToInitialState can put it back.
    _previousValue = _targetImage->GetMaterial().GetFloat(_fieldName);
    return Tweens::MaterialFloat(_targetImage, _fieldName, _targetValue, duration);
}

void MaterialDoTween::ResetToInitialState() {
    if (_targetImage) _targetImage->GetMaterial().SetFloat(_fieldName, _previousValue);
}

Tween LeanImageSpriteTransition::Register(Image* target, zt::Sprite sprite, float duration) {
    return Tweens::Delay(target, duration, [target, sprite] { target->SetSprite(sprite); });
}

Tween LeanImageSpriteTransition::GenerateTween(GameObject& target, float duration) {
    return Register(&*target.GetComponent<Image>(), Sprite, duration);
}

Image* LeanExtensions::SetActiveTransition(Image* target, Sprite sprite, float duration) {
    LeanImageSpriteTransition::Register(target, sprite, duration);
    return target;
}

} // namespace zt
