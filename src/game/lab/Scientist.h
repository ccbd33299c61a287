/*
 * Pairs a scientist's fixed prototype with the saved record that changes during play. Most getters
 * read one of the two directly, so there is no second copy of level, location or activity to keep
 * in step. The exception is the cached maximum power, which Load, Hire and UpdateState refresh.
 */
#pragma once

#include "game/inventory/ICharacter.h"
#include "game/lab/ScientistManagerSavedProperties.h"
#include "game/lab/config/ScientistPrototype.h"

namespace zt {

class Location;
class PrestigeResetSettings;
class ScientistConfig;

// Hired once, at work or paused in one location at a time. Only ScientistManager changes one.
class Scientist : public Object, public ICharacter {
public:
    Scientist(ScientistPrototype* prototype, const ScientistConfig* config);

    std::string ID() const override { return _savedProperties->ProrotypeUID; }
    CharacterType GetCharacterType() const override { return _prototype->CharacterType; }
    void UpdateState() override;
    int Level() const override { return _savedProperties->Level; }
    int CurrentLocationID() const override { return _savedProperties->CurrentLocationID; }
    bool IsActive() const override { return _savedProperties->IsActive; }
    const SkinSettings& GetSkinSettings() const override;
    const SkinSettings& GetSkinSettingsByEquippedItem(const InventoryItemPrototype* item) const;

    Ref<ScientistPrototype> Prototype() const { return _prototype; }
    std::string Name() const { return _prototype->Name; }
    std::string Description() const { return _prototype->Description; }
    bool IsHired() const { return _savedProperties->IsHired; }
    // True for a paused scientist too, as pausing keeps the location.
    bool IsInLocation(int locationID) const { return CurrentLocationID() == locationID; }
    // GetMaxPower as of the last change of level or items.
    float MaxPower() const { return _maxPower; }

    int GetTier() const;
    float GetMaxPower() const;
    // Not a number at the maximum level.
    ZTCost GetUpgradeCost() const;
    float GetRewardAmount() const;
    std::string GetRewardDescription() const;

    void Hire(const Location* location);
    // Changes the flag only; ScientistManager::PauseScientist also takes the scientist off the
    // location's active list.
    void Pause() { _savedProperties->IsActive = false; }
    void Resume(const Location* location);
    void Transfer(const Location* location);
    void Upgrade();
    // Keeps the scientist hired and at work.
    void DowngradeToLevel(int level);
    void Reset(const PrestigeResetSettings* settings);

    // Hands out the live record, so later changes show through it.
    std::shared_ptr<ScientistSavedProperties> GetSavedProperties() const { return _savedProperties; }
    void Load(std::shared_ptr<ScientistSavedProperties> saved);

private:
    float GrowWithLevel(float base, float multiplier) const;

    Ref<ScientistPrototype> _prototype;
    // Not owned; it must outlive the scientist, since tiers, power and costs read it on demand.
    const ScientistConfig* _config;
    // Set from construction on, so the getters read it without a null check.
    std::shared_ptr<ScientistSavedProperties> _savedProperties;
    float _maxPower = 0;
};

} // namespace zt
