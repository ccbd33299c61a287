/*
 * Builds and opens the staff menu of one location. Opening rebuilds the rows from
 * ListedScientists, picks the currency context and then hands over to UIMenu. Show-me requests for
 * the staff upgrades move the view to the laboratory and open the same menu.
 * OpenScientistToEquipMenu goes further and clicks the fitting slots of a scientist hired here,
 * with a delay, so the rows may be gone by the time a click is due.
 */
#include "game/lab/ui/LabManagementMenu.h"

#include "game/core/TransformExtensions.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/ui/InventoryItemSlot.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/config/LabConfig.h"
#include "game/lab/ui/ScientistListItem.h"
#include "game/progression/config/TreeClaimeablePrototype.h"
#include "game/world/InteractionController.h"

namespace zt {

namespace {

// An exclusive location rules out the others first. After that a related ability decides alone:
// with one, StartsHireable is ignored and the ability's upgrade must be claimed.
bool IsOnOffer(const ScientistPrototype& prototype, const LocationAsset* location) {
    if (prototype.ExclusiveLocation && prototype.ExclusiveLocation != location) return false;
    if (!prototype.RelatedAbility) return prototype.StartsHireable;
    return InventionsManager::Instance()->GetGlobalUpgradeByAbilityPrototype(prototype.RelatedAbility)->IsClaimed();
}

// At work here, paused here, paused elsewhere, busy elsewhere, not hired.
int RankOf(const Scientist& scientist, int locationID) {
    // Being assigned here goes before everything else, so the two later cases concern scientists
    // hired for some other place. Lower ranks are listed higher.
    if (scientist.IsInLocation(locationID)) return scientist.IsActive() ? 0 : 1;
    if (scientist.IsHired()) return scientist.IsActive() ? 3 : 2;
    return 4;
}

} // namespace

void LabManagementMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_rowPrefab, _rows);
}

void LabManagementMenu::Initialize(Location* location) {
    _location = location;
    auto showMe = [this](IUpgrade* upgrade) {
        InteractionController::Instance()->MoveToLab();
        OpenMenu(upgrade);
    };
    for (PlantUpgrades upgrade : {PlantUpgrades::UpgradeableScientists, PlantUpgrades::IlvarVarnock,
                                  PlantUpgrades::DovrinMorvik, PlantUpgrades::MariskLysandel}) {
        InventionsManager::Instance()->SubscribeToPlantUpgrades(upgrade, this, showMe,
                                                                UpgradeSubscriptionEvent::ShowMe);
    }
}

void LabManagementMenu::OpenMenu(const std::any& param) {
    // The rows are made anew at every opening, so hirings and transfers since the last time show
    // up in both the selection and the order.
    RebuildList();
    // Until scientists can be upgraded the context is Money. Afterwards it is Prestige, or the
    // gifts in the Christmas location.
    if (!InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::UpgradeableScientists, UpgradeScope::Either,
                                                             _location->LocationAsset)) {
        ContextType = ContextualMenuType::Money;
    } else {
        ContextType = _location->ID() == CHRISTMAS_LOCATION_ID ? ContextualMenuType::ChristmasGifts
                                                               : ContextualMenuType::Prestige;
    }
    UIMenu::OpenMenu(param);
}

std::vector<Ref<Scientist>> LabManagementMenu::ListedScientists() const {
    Ref<ScientistManager> roster = ScientistManager::Instance();
    const auto& exclusive = _location->LocationAsset->LabConfig->ExclusiveScientistsOnly;
    std::vector<Ref<Scientist>> listed;
    // An exclusive list bypasses IsOnOffer altogether. A prototype that the roster doesn't know is
    // skipped.
    for (const ScientistPrototype* prototype : exclusive) {
        if (Ref<Scientist> scientist = roster->GetScientistByID(prototype->UID)) listed.push_back(scientist);
    }
    if (exclusive.empty()) {
        for (const auto& [uid, scientist] : roster->ScientistByUID) {
            if (IsOnOffer(*scientist->Prototype(), _location->LocationAsset)) listed.emplace_back(scientist.get());
        }
    }
    // The sort is stable, so scientists of equal rank keep the order of the exclusive list or of
    // the roster.
    StableSortBy(listed, [this](const Scientist* scientist) { return RankOf(*scientist, _location->ID()); });
    return listed;
}

void LabManagementMenu::RebuildList() {
    TransformExtensions::DestroyAllChildren(_rows);
    for (Scientist* scientist : ListedScientists()) {
        _rowPrefab.Instantiate<ScientistListItem>(_rows)->SetScientist(_location, scientist);
    }
}

void LabManagementMenu::OpenScientistToEquipMenu(const InventoryItemPrototype* item) {
    // Opening comes first because it rebuilds the rows; any row found before it would be
    // destroyed.
    OpenMenu();
    for (Ref<ScientistListItem> row : _rows->GetComponentsInChildren<ScientistListItem>()) {
        if (!row->IsHiredHere()) continue;
        std::vector<Ref<InventoryItemSlot>> slots = row->InventorySlots();
        // Only slots of the item's type remain. If there are none, the menu simply stays open.
        std::erase_if(slots,
                      [item](InventoryItemSlot* slot) { return slot->GetInventoryItemType() != item->ItemType; });
        StartRoutine(ClickSlots(slots));
        return;
    }
}

// Takes the slots by value, since the caller's vector is gone when the routine resumes after its
// first wait.
Task<> LabManagementMenu::ClickSlots(std::vector<Ref<InventoryItemSlot>> slots) {
    for (Ref<InventoryItemSlot> slot : slots) {
        // Unscaled time keeps the clicks coming even when the game's time is slowed or stopped.
        co_await UnscaledSeconds(0.5);
        // Opening the menu again meanwhile rebuilds the rows.
        if (slot && IsOpen()) slot->OnClick();
    }
}

} // namespace zt
