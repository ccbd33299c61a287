#pragma once

#include "game/core/VariableChangedEventArgs.h"
#include "game/world/Interactable.h"

namespace zt {

class Animator;
class CrankEnergyManager;
class EmojiBubble;
class IWorker;
class Location;
class PowerPlant;
struct Boost;

ZT_ENUM(MuscleAreaStates, Unassigned, Spinning, Tired);

// The seat beside a crank. It shows its muscle, and fetches it a bottle whenever its endurance runs out.
class MuscleArea : public Interactable {
public:
    void Describe(Fields& fields) override;
    void Initialize(Location* location, PowerPlant* powerPlant);

    void SetMuscle(IWorker* muscle);
    Ref<IWorker> ActiveMuscle() const { return m_activeMuscle; }
    bool IsThirsty() const;
    // One drink; false when there is none to be had.
    bool Recharge();
    Ref<Animator> MuscleAnimator() const { return m_muscleAnimator; }
    void OpenCrankJuiceMenu();

    Event<> AreaClicked;

private:
    void Start() override;
    void OnDestroy() override;
    void OnBottlesChanged(const VariableChangedEventArgs<BigDouble>& change);
    void OnEnduranceChanged();
    void OnUpdateStateRequest();
    void OnRewardBuildingConstructed(const std::vector<Boost>& boosts);

    void ShowEndurance();
    void SetSpriteState();
    void ShowState(MuscleAreaStates state);
    void SetAnimatorIsUpgradeAvailableState();
    Task<> ShowUpgradeOnceActive();
    bool IsUpgradeAvailable() const;

    Ref<SpriteRenderer> _characterRenderer;
    Ref<Slider> m_enduranceSlider;
    Ref<Animator> m_sliderAnimator;
    Ref<Animator> m_muscleAnimator;
    Ref<EmojiBubble> m_emojiBubble;

    Ref<IWorker> m_activeMuscle;
    Ref<CrankEnergyManager> _crankEnergyManager;
    Ref<PowerPlant> _powerPlant;
    Ref<Location> _location;
};

} // namespace zt
