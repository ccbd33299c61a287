/*
 * Fills a menu with rows for the visible inventions of a single kind and sorts them. Opening the
 * menu records the area's tags, adds the missing rows and sorts; claims and resets add rows
 * through the same PopulateList. Rows are kept by UID and not removed here, so PopulateList can
 * run again without making duplicates. Initialize has to supply the location before the menu opens
 * or an upgrade is claimed, because the handlers read it without a null test.
 */
#include "game/lab/ui/ResearchMenu.h"

#include "game/core/TransformExtensions.h"
#include "game/core/ZTTag.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationEnums.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/lab/ui/ResearchListItem.h"

namespace zt {

void ResearchMenu::Describe(Fields& fields) {
    FIELDS(m_researchListItemPrefab, m_scientistListWrapper, m_inventionType, _menu);
}

void ResearchMenu::Initialize(Location* location) { _location = location; }

// Children left in the wrapper would have no entry in _listItemsByUID, so OrderList would never
// move them.
void ResearchMenu::Awake() { TransformExtensions::DestroyAllChildren(m_scientistListWrapper); }

void ResearchMenu::Start() {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    _menu->Opened.Subscribe(this, &ResearchMenu::OnOpened);
    inventions->UpgradeClaimed.Subscribe(this, &ResearchMenu::AddNewRows);
    inventions->ResetCompleted.Subscribe(this, [this] {
        AddNewRows();
        OrderList();
    });
    if (m_inventionType == InventionType::Products) {
        inventions->MoreProductsShowMe.Subscribe(this, [this](IUpgrade* upgrade) {
            if (upgrade->PlantUpgradeType() == PlantUpgrades::MoreProducts) _menu->OpenMenu();
        });
    } else if (m_inventionType == InventionType::Research) {
        auto open = [this] { _menu->OpenMenu(); };
        inventions->MoreResearchShowMe.Subscribe(this, open);
        inventions->SubscribeToPlantUpgrades(PlantUpgrades::FortifyResearchUpgrades, this, open,
                                             UpgradeSubscriptionEvent::ShowMe);
    }
}

void ResearchMenu::OnOpened(const std::any& param) {
    if (_location->ID() != CHRISTMAS_LOCATION_ID &&
        InventionsManager::Instance()->IsPlantUpgradeActive(PlantUpgrades::FortifyResearchUpgrades,
                                                            UpgradeScope::Either, _location->LocationAsset)) {
        _menu->ContextType = ContextualMenuType::Prestige;
    }
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing.
    // Only the first list is kept, so a later opening with other tags does not change the area.
    if (const auto* tags = std::any_cast<Tags>(&param); tags && !_areaTags) _areaTags = *tags;
    PopulateList(_areaTags.value_or(Tags()));
    OrderList();
}

// The area's own tags too: an invention that a claim or a reset has just made visible would otherwise have no row
// until the location loads again.
void ResearchMenu::AddNewRows() {
    PopulateList({});
    if (_areaTags) PopulateList(*_areaTags);
}

// An invention without settings for this location gets no row here. One that is tied to an ability
// waits until the global upgrade for that ability is claimed.
bool ResearchMenu::IsVisible(const Invention& invention) const {
    const InventionSettingsByLocation* settings = invention.GetInventionSettingsByLocation(_location->LocationAsset);
    if (invention.GetInventionType() != m_inventionType || !settings ||
        settings->LocationSettingsAsset->ExcludeFromInventionsMenu) {
        return false;
    }
    const AbilityPrototype* ability = invention.GetUnlockingAbilityPrototype();
    return !ability || InventionsManager::Instance()->GetGlobalUpgradeByAbilityPrototype(ability)->IsClaimed();
}

void ResearchMenu::PopulateList(const Tags& tags) {
    if (!_location->IsBound()) return;
    for (const Ref<IUpgrade>& upgrade : InventionsManager::Instance()->Upgrades) {
        Invention* invention = upgrade.As<Invention>();
        if (!invention || _listItemsByUID.contains(invention->UID())) continue;
        // An empty request has no tag to overlap with, so it is matched to the inventions without
        // tags instead.
        const bool matches =
            tags.empty() ? invention->Tags().empty() : ZTTagExtensions::Overlaps(tags, invention->Tags());
        if (!matches || !IsVisible(*invention)) continue;
        Ref<ResearchListItem> row = m_researchListItemPrefab.Instantiate<ResearchListItem>(m_scientistListWrapper);
        row->GetObject().SetName(invention->UID());
        _listItemsByUID.Add(invention->UID(), row);
        row->SetResearchInvention(_location, invention);
    }
}

// Each sort is stable, so the last one decides first and the earlier ones break its ties. With A
// at cost 50 and load 3, B at cost 50 and load 8, and C at cost 20 but maxed, load puts B before
// A, cost gives C, B, A, and the level test moves C back, leaving B, A, C.
void ResearchMenu::OrderList() {
    const LocationAsset* location = _location->LocationAsset;
    std::vector<Ref<ResearchListItem>> rows = _listItemsByUID.Values();
    if (m_inventionType == InventionType::Research) {
        StableSortBy(rows, [](ResearchListItem* row) { return row->ResearchInvention()->GetIndex(); });
    } else {
        // The weakest criterion first.
        StableSortByDescending(rows,
                               [](ResearchListItem* row) { return row->ResearchInvention()->GetApplianceBaseLoad(); });
        StableSortBy(rows,
                     [location](ResearchListItem* row) { return row->ResearchInvention()->GetCost(location).Amount; });
        StableSortBy(
            rows, [location](ResearchListItem* row) { return row->ResearchInvention()->IsMaxLevel(location) ? 1 : 0; });
    }
    for (ResearchListItem* row : rows) row->GetObject().SetAsLastSibling();
}

} // namespace zt
