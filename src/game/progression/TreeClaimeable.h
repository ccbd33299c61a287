#pragma once

#include "engine/Prelude.h"
#include "game/economy/IUpgrade.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {

// The level of one tree node: -1 while unclaimed. Claim through InventionsManager, which tells the rest of the game.
class TreeClaimeable : public Object, public Record, public virtual IUpgrade {
public:
    // The first two make a bare saved record, without a prototype.
    TreeClaimeable() = default;
    TreeClaimeable(std::string uid, int level) : _level(level), _uid(std::move(uid)) {}
    explicit TreeClaimeable(TreeClaimeablePrototype* prototype) : _prototype(prototype), _uid(prototype->UID) {}

    void Describe(Fields& fields) override;

    Ref<TreeClaimeablePrototype> Prototype() const { return _prototype; }
    std::string UID() const override { return _uid; }
    std::string Name() const override { return _prototype->Name; }
    PlantUpgrades PlantUpgradeType() const override { return _prototype->UpgradeType; }
    const std::type_info& UpgradeType() const override { return typeid(IGlobalUpgrade); }
    bool HasShowMe() const override { return _prototype->HasShowMe; }
    SideNotificationPosition GetSideNotificationPosition() const override {
        return _prototype->SideNotificationPosition;
    }
    const std::vector<Ref<AudioAsset>>& AudioAssets() const override { return _prototype->AudioAssets; }
    const std::vector<Boost>& GetBoosts() const override { return _prototype->Boosts; }
    UpgradeCloseOption CloseOption() const { return _prototype->CloseOption; }
    bool DontShowSideNotification() const { return _prototype->DontShowSideNotification; }
    Sprite GetIcon() const override;

    bool ShouldSave() const override { return IsClaimed(); }
    void Load(const IUpgrade& upgradeToLoad) override;

    virtual int Level() const { return _level; }
    virtual bool IsClaimed() const { return _level >= 0; }
    virtual bool HasMaxLevel() const { return _prototype->HasMaxLevel; }
    // At or beyond: a level saved under a higher maximum would otherwise be claimable again.
    virtual bool IsMaxLevel() const { return HasMaxLevel() && _level >= _prototype->MaxLevel; }
    // -1 when unbounded.
    virtual int GetMaxLevel() const { return HasMaxLevel() ? _prototype->MaxLevel : -1; }
    // Of the next level.
    virtual ResourceCost GetCost() const { return _prototype->GetCost(_level); }
    // Checks nothing, and gives the new level.
    virtual int Claim();
    virtual void Reset() { _level = -1; }
    virtual BigDouble GetReward(std::optional<int> level = {}) const = 0;

    bool AreParentsUnlocked() const;
    // The other children of every parent.
    std::vector<Ref<TreeClaimeablePrototype>> GetSiblings() const;
    bool IsSingleSelectionSibling() const;
    bool IsLimitedBySiblings() const;

protected:
    // For an item reward this opens the item's popup, and gives no text.
    std::string DescribeReward(const RewardDescriptionSettings& inventionSettings) const;

private:
    std::string DescribeOtherReward(const RewardDescriptionSettings& inventionSettings) const;

    Ref<TreeClaimeablePrototype> _prototype;
    int _level = -1;
    std::string _uid;
};

} // namespace zt
