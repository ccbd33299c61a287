/*
 * Runs the skill tree menu: one tree on show, the chosen node's details, and a button that buys
 * its next level. Start hooks up the events, and Initialize waits for the active location before
 * it opens the first tab. A tab's toggle leads to ShowTree, which selects a node; NodeSelected
 * then leads to OnNodeSelected, which refreshes the details. Changes of funds refresh only the
 * button, and _activeTreeCategory decides under which tab scroll positions and selections are
 * stored.
 */
#include "game/progression/ui/TreeMenu.h"

#include "game/core/RewardDescriptionSettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/ZTResourcesManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/ui/SideNotification.h"
#include "game/progression/Ability.h"
#include "game/progression/ui/SkillTreeNode.h"
#include "game/progression/ui/TreeGenerator.h"

namespace zt {

namespace {

constexpr RewardDescriptionSettings REWARD_DESCRIPTION_SETTINGS{true, false, false};

} // namespace

void TreeMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_itemIcon, _itemHeader, _itemDescription, _itemReward, _unlockButtonLabel, _unlockButton, _powerTreeToggle,
           _scienceTreeToggle, _cityTreeToggle, _treesContainer);
}

void TreeMenu::Start() {
    UIMenu::Start();
    _treeGenerator = GetComponent<TreeGenerator>();
    SkillTreeNode::NodeSelected.Subscribe(this, &TreeMenu::OnNodeSelected);
    _unlockButton->Clicked.Subscribe(this, &TreeMenu::OnUnlockClick);
    _powerTreeToggle->TurnedOn.Subscribe(this, [this] { ShowTree(AbilityTreeCategory::Power); });
    _scienceTreeToggle->TurnedOn.Subscribe(this, [this] { ShowTree(AbilityTreeCategory::Science); });
    _cityTreeToggle->TurnedOn.Subscribe(this, [this] { ShowTree(AbilityTreeCategory::City); });
    StartRoutine(Initialize());
}

Task<> TreeMenu::Initialize() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    SetLocation(co_await locations->GetActiveLocationAsync());
    locations->ActiveLocationChanged.Subscribe(this, &TreeMenu::SetLocation);
    GameManager::Instance()->ClaimedPrestigePoints.ChangedWithoutVariables.Subscribe(this, &TreeMenu::OnFundsChanged);
    inventions->SubscribeToPlantUpgrades(PlantUpgrades::TreePowerAbilities, this,
                                         [this] { _powerTreeToggle->SetInteractable(true); });
    inventions->SubscribeToPlantUpgrades(PlantUpgrades::TreeCityAbilities, this,
                                         [this] { _cityTreeToggle->SetInteractable(true); });

    co_await NextFrame();
    // The subscriptions above only switch a toggle on; this sets its state at the start, which may
    // be off.
    _powerTreeToggle->SetInteractable(inventions->IsTreeUnlocked(AbilityTreeCategory::Power, _location->LocationAsset));
    _cityTreeToggle->SetInteractable(inventions->IsTreeUnlocked(AbilityTreeCategory::City, _location->LocationAsset));
    inventions->GetUpgradeableAbilities(_location);
    _scienceTreeToggle->SetIsOn(true);
    UpdateState();
}

void TreeMenu::SetLocation(Location* location) {
    // The location that is left must stop reporting, or its funds would go on refreshing the
    // button.
    if (_location) {
        _location->MoneyChanged.Unsubscribe(this);
        _location->ResearchPointsChanged.Unsubscribe(this);
    }
    _location = location;
    _location->MoneyChanged.Subscribe(this, &TreeMenu::OnFundsChanged);
    _location->ResearchPointsChanged.Subscribe(this, &TreeMenu::OnFundsChanged);
}

void TreeMenu::OnFundsChanged() {
    InventionsManager::Instance()->GetUpgradeableAbilities(_location);
    UpdateUpgradeButtonState();
}

void TreeMenu::OpenMenu(const std::any& param) {
    UIMenu::OpenMenu(param);
    InventionsManager::Instance()->ResetRecents();
    // The button is not refreshed while the menu is closed, so this has to follow UIMenu::OpenMenu
    // and catch up.
    UpdateState();
}

void TreeMenu::Update() { RememberScrollPosition(); }

void TreeMenu::RememberScrollPosition() {
    // While the menu is closed, the last position seen open is kept.
    if (m_isOpen) _lastScrollPositionByCategory[_activeTreeCategory] = _treesContainer->AnchoredPosition().y;
}

void TreeMenu::ShowTree(AbilityTreeCategory category) {
    // A fling of the last tab must not carry on into this one, which it would also scroll.
    if (Ref<ScrollView> view = _treesContainer->GetComponentInParent<ScrollView>()) view->StopMovement();
    // _activeTreeCategory is still the old tab here, so its position is stored before the
    // container moves.
    RememberScrollPosition();
    _treesContainer->SetHeight(_treeGenerator->GetTreeHeightByCategory(category));
    // A tab with no stored position starts at 0.
    _treesContainer->SetAnchoredPosition({0, _lastScrollPositionByCategory.GetOr(category)});
    Ref<GameObject> shown = _treeGenerator->GetTreeTransformByCategory(category);
    for (GameObject* tree : _treeGenerator->TreeCategoryTransforms()) tree->SetActive(tree == shown);

    // The lookup needs the old category, so it comes before the switch.
    if (Ref<TreeNode> previous = _lastSelectedTreeNodeByCategory.GetOr(_activeTreeCategory)) previous->Deselect();
    // Set before Select, because OnNodeSelected stores the node under the active category;
    // otherwise this tab's node would be filed under the last one.
    _activeTreeCategory = category;
    // On a first visit this falls back to the tree's root.
    _lastSelectedTreeNodeByCategory.GetOr(category, _treeGenerator->GetRootTreeNodeByCategory(category))->Select();
}

void TreeMenu::OnNodeSelected(SkillTreeNode* node) {
    _selectedNode = node;
    _lastSelectedTreeNodeByCategory[_activeTreeCategory] = node;
    UpdateState();
}

void TreeMenu::UpdateState() {
    if (!_selectedNode) return;
    const Ability& ability = *_selectedNode->GetAbility();
    bool hasBenefit = ability.Prototype()->BenefitPerLevel > 0;
    _itemIcon->SetSprite(ability.GetIcon());
    _itemHeader->SetText(ability.Name());
    _itemDescription->SetText(ability.Prototype()->Description);
    _itemReward->SetText(hasBenefit ? ability.GetRewardDescription(REWARD_DESCRIPTION_SETTINGS) : "");
    UpdateUpgradeButtonState();
}

void TreeMenu::UpdateUpgradeButtonState() {
    if (!m_isOpen || !_selectedNode) return;
    Ref<Ability> ability = _selectedNode->GetAbility();
    _unlockButton->SetInteractable(
        InventionsManager::Instance()->IsAbilityUpgradePossible(ability, _location->LocationAsset));
    // A finished ability has no next price to show.
    if (ability->IsMaxLevel()) return _unlockButtonLabel->SetText("Max");
    ResourceCost cost = ability->GetCost();
    Ref<ZTResource> resource = ZTResourcesManager::Instance()->GetZTResourceByType(cost.ResourceType);
    _unlockButtonLabel->SetText(resource->GetSpriteAssetString() + cost.Amount.ToString());
}

void TreeMenu::OnUnlockClick() {
    Ref<Ability> ability = _selectedNode->GetAbility();
    // Read before the claim, since the claim can change the price to that of the next level.
    ResourceCost cost = ability->GetCost();
    // A refused purchase leaves the node and the menu as they were.
    if (!GameManager::Instance()->AttemptPurchase(cost.ResourceType, cost.Amount)) return;

    if (!ability->DontShowSideNotification()) SideNotification::Instance()->Show(ability);
    _selectedNode->OnUpgrade();
    UpdateState();

    UpgradeCloseOption close = ability->CloseOption();
    // Level is read after the claim and counts from 0, so by default the menu closes on an
    // ability's first claim and stays open for later levels.
    if (close == UpgradeCloseOption::AlwaysClosesMenuOnClaim ||
        (close == UpgradeCloseOption::Default && ability->Level() == 0))
        CloseMenu();
    // An ability that opens a tree brings up that tree's tab.
    if (ability->PlantUpgradeType() == PlantUpgrades::TreeCityAbilities) _cityTreeToggle->SetIsOn(true);
    if (ability->PlantUpgradeType() == PlantUpgrades::TreePowerAbilities) _powerTreeToggle->SetIsOn(true);
}

} // namespace zt
