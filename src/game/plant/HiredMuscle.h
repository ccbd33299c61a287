/*
 * Exposes one hired worker to the rest of the game as an IWorker. Identity, level and current
 * endurance go through methods working from the saved record, while the maximum endurance and the
 * spin boost are kept beside it as computed values. UpdateRewards has to run before those two mean
 * anything.
 */
#pragma once

#include "game/plant/WorkersManager.h"

namespace zt {

// One hired muscle. Its state is its saved record.
class WorkersManager::HiredMuscle : public Object, public IWorker {
public:
    HiredMuscle(WorkersManager* manager, LocationAsset* location, MusclePrototype* prototype,
                std::shared_ptr<MuscleSavedProperties> savedProperties);

    std::string ID() const override;
    zt::CharacterType GetCharacterType() const override;
    void UpdateState() override;
    int Level() const override;
    int CurrentLocationID() const override;
    bool IsActive() const override { return true; }
    const SkinSettings& GetSkinSettings() const override;

    float BaseForce() const override;
    float CurrentEndurance() const override;
    float MaxEndurance() const override { return _maxEndurance; }
    float SpinBoost() const override { return _spinBoost; }
    // Exactly 0 already counts as thirsty, and so does an overshoot below it.
    bool IsThirsty() const override { return CurrentEndurance() <= 0; }
    std::string Name() const override;
    // Goes through SetCurrentEndurance, so that relative and absolute changes share one path; a
    // negative change tires the muscle.
    void ChangeCurrentEndurance(float change) override { SetCurrentEndurance(CurrentEndurance() + change); }
    void SetCurrentEndurance(float value) override;
    bool IsNextUpgradeUnlocked() const override;
    int GetTier() const override;
    Ref<AudioAsset> GetCheerClip() const override;
    void PrestigeReset(bool isHardReset) override;
    std::shared_ptr<IWorkerSavedProperties> GetSavedProperties() const override;
    void DowngradeToLevel(int level) override;
    Ref<MusclePrototype> Prototype() const override { return _prototype; }

    int TurbineIndex() const;
    void Upgrade();
    // Recomputes the maximum endurance and the spin boost.
    void UpdateRewards();

private:
    Ref<WorkersManager> _muscleManager;
    Ref<LocationAsset> _location;
    Ref<MusclePrototype> _prototype;
    std::shared_ptr<MuscleSavedProperties> _savedProperties;
    // Stays 0 until UpdateRewards has run; MuscleArea::Recharge refuses to spend a bottle on such
    // a muscle.
    float _maxEndurance = 0;
    float _spinBoost = 0;
};

} // namespace zt
