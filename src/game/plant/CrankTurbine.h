/*
 * Declares the turbine that is cranked by hand. Input methods only note what the player did, and
 * the next Update turns it into speed, power and animation. The same speed is kept in radians a
 * second for motion and in rpm for power.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

class GameFeatures;
class GuideManager;
class IWorker;
class MuscleArea;
class SpriteRenderer;

// A hand crank. The player taps or holds it, and a hired muscle turns it for as long as its endurance lasts.
class CrankTurbine : public PowerSourceElement {
public:
    // None means no input since the last Spin, which treats Tap and Hold alike.
    ZT_NESTED_ENUM(TapType, None, Tap, Hold);
    // At or below this the crank counts as resting: GetPower returns 0, and an undriven crank is
    // set to exactly 0.
    static constexpr float MINIMUM_CRANK_SPIN_RPM = 0.01f;

    void Describe(Fields& fields) override;
    void Initialize(Location* location, PowerPlant* powerPlant, int index) override;
    void Load(std::shared_ptr<PowerSourceSavedProperties> loadedProperties) override;
    std::shared_ptr<PowerSourceSavedProperties> GetSavedProperties() override;
    void PrestigeReset(const PrestigeResetSettings* resetSettings) override;

    void OnSpinClick() { m_tapType = TapType::Tap; }
    void OnSpinHold() { m_tapType = TapType::Hold; }
    void SetMuscle(IWorker* muscleToAssign);
    Ref<IWorker> AssignedMuscle() const { return m_assignedMuscle; }
    void UnlockMuscleArea() { ShowMuscleArea(true); }
    // Hides the area but dismisses nobody; an assigned muscle goes on turning the crank.
    void LockMuscleArea() { ShowMuscleArea(false); }

    using PowerSourceElement::GetMaximumOutput;
    using PowerSourceElement::GetPower;
    float GetPower(int rank) const override;
    float GetMaximumOutput(int rank) const override { return GetMaximumOutput(rank, true); }
    // The argument's type picks the overload: an int is a rank, a bool says whether to include the
    // boost at the current rank.
    float GetMaximumOutput(bool includeSpinBoost) const { return GetMaximumOutput(Rank.Value(), includeSpinBoost); }
    float GetMaximumOutput(int rank, bool includeSpinBoost) const;
    float GetIdlePower() const override;
    void SetPostIdleProgressionState(bool isRunning) override;
    Ref<Animator> GuideAnimator() const override { return m_CTAAnimator; }

private:
    void Update() override;
    void OnDestroy() override;
    void Spin(float deltaTime);
    void AnimateCrank(float deltaTime);
    void AnimateMagnet(float deltaTime);
    float BaseSpeed() const;
    float ApplyBonuses(float watts) const;
    void ShowMuscleArea(bool shown);
    void OpenMuscleMenu();

    // The full speed without a spin boost, which may go beyond it. Power and glow divide by it, so
    // it must not be 0.
    float m_maxCrankRPM = 60;
    // Smoothing times in seconds for speeding up and for coasting to rest.
    float _timeToMax = 0.1f;
    float _timeToZero = 0.1f;
    Ref<GameFeatures> m_gameFeatures;
    Ref<MuscleArea> m_muscleArea;
    Ref<GameObject> _spinTransform;
    Ref<SpriteRenderer> m_crankSpriteRenderer;
    Ref<Animator> m_CTAAnimator;
    Ref<Animator> _buyButtonGuideAnimator;
    Ref<SpriteRenderer> m_magnetSpriteRender;
    Sprite m_magnetIdleSprite;
    std::vector<Sprite> m_magnetHighSpeedSprites;
    std::vector<Sprite> m_magnetLowSpeedSprites;

    // Set only on the turbine with index 0.
    Ref<GuideManager> _guideManager;
    Ref<IWorker> m_assignedMuscle;
    TapType m_tapType = TapType::None;
    // Radians a second.
    float m_crankSpeed = 0;
    // Equal to the crank's speed after each Spin; it drives the magnet.
    float m_turbineSpeed = 0;
    // The crank's speed as the last Spin left it, read by GetPower.
    float m_crankRpm = 0;
    // Seconds the crank is still driven after the last input.
    float m_remainingCrankHoldTime = 0;
    // The empty date while the crank moves.
    DateTime m_timeOfLastMovement;
    float m_currentMagnetDegree = 0;
    // Derived in Initialize from the number of pictures, so that one full set spans 360 degrees.
    float m_highMagnetDegreesPerSprite = 0;
    float m_lowMagnetDegreesPerSprite = 0;
};

} // namespace zt
