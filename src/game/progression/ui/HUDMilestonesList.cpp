/*
 * Keeps a single badge in the HUD in step with the first pending milestone. Start creates the
 * badge inactive and listens for changes of the pending list, then a routine waits for boot before
 * it hooks up the upgrade that brings the badge to life. What is seen depends on two things:
 * SetActive follows the upgrade, while Show and Hide follow whether a milestone is pending.
 */
#include "game/progression/ui/HUDMilestonesList.h"

#include "game/core/ServicesBootstrapper.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/progression/MilestonesManager.h"
#include "game/progression/RewardPresentation.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/progression/ui/HUDMilestoneListItem.h"

namespace zt {

void HUDMilestonesList::Describe(Fields& fields) { FIELDS(_listItemPrefab, _milestonesListTransform); }

void HUDMilestonesList::Start() {
    _item = _listItemPrefab.Instantiate<HUDMilestoneListItem>(_milestonesListTransform);
    // The item exists from here on, so the handlers use _item without a null check, even for
    // events that come before boot has completed.
    _item->SetActive(false);
    MilestonesManager::Instance()->PendingMilestonesChanged.Subscribe(this,
                                                                      &HUDMilestonesList::OnPendingMilestonesChanged);
    StartRoutine(Initialize());
}

Task<> HUDMilestonesList::Initialize() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    inventions->SubscribeToPlantUpgrades(PlantUpgrades::LocationMilestones, this, [this] { _item->SetActive(true); });
    inventions->SubscribeToPlantUpgrades(
        PlantUpgrades::LocationMilestones, this, [this] { _item->Expand(); }, UpgradeSubscriptionEvent::ShowMe);
    // The game may have started in a location without milestones.
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &HUDMilestonesList::ActivateIfUnlocked);
    // Looks at the present state once, so that an upgrade already active here counts without
    // waiting for an event.
    ActivateIfUnlocked();
}

void HUDMilestonesList::ActivateIfUnlocked() {
    if (InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::LocationMilestones, UpgradeScope::Either,
                                                            LocationsManager::Instance()->GetActiveLocationAsset()))
        _item->SetActive(true);
}

void HUDMilestonesList::OnPendingMilestonesChanged(const std::vector<Ref<MilestonePrototype>>& pending) {
    if (pending.empty()) return _item->Hide();
    // With A and B pending the badge shows A; when a later event brings a list of B alone, the
    // same item is refilled with B.
    Ref<MilestonePrototype> milestone = pending.front();
    _item->Show();
    _item->SetMilestoneData(milestone, MilestonesManager::GetGoalText(milestone, true),
                            MilestonesManager::GetRewardString(milestone), RewardPresentation::Of(*milestone).Icon());
    _item->SetMilestoneProgress(MilestonesManager::Instance()->GetMilestoneProgress(milestone));
}

} // namespace zt
