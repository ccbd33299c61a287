#pragma once

#include "game/core/VariableChangedEventArgs.h"
#include "game/inventory/ICharacter.h"

namespace zt {

class AudioAsset;
class MusclePrototype;
struct IWorkerSavedProperties;

// Somebody hired to turn a crank. Endurance is in seconds of cranking.
class IWorker : public ICharacter {
public:
    virtual float BaseForce() const = 0;
    virtual float CurrentEndurance() const = 0;
    // These two are 0 until the worker's location has been active.
    virtual float MaxEndurance() const = 0;
    virtual float SpinBoost() const = 0;
    virtual bool IsThirsty() const = 0;
    virtual std::string Name() const = 0;
    virtual void ChangeCurrentEndurance(float change) = 0;
    virtual void SetCurrentEndurance(float value) = 0;
    virtual bool IsNextUpgradeUnlocked() const = 0;
    virtual int GetTier() const = 0;
    virtual Ref<AudioAsset> GetCheerClip() const = 0;
    virtual void PrestigeReset(bool isHardReset) = 0;
    virtual std::shared_ptr<IWorkerSavedProperties> GetSavedProperties() const = 0;
    virtual void DowngradeToLevel(int level) = 0;
    virtual Ref<MusclePrototype> Prototype() const = 0;

    Event<VariableChangedEventArgs<float>> CurrentEnduranceChanged;
    // With the new level.
    Event<int> Upgraded;
    // True when the value rose.
    Event<bool> MaxEnduranceChanged;
    Event<bool> SpinBoostChanged;
};

} // namespace zt
