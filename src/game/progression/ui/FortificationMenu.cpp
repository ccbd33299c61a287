/*
 * Builds a tab for each configured category and, for the chosen tab, a row for each fortification
 * opportunity. Start creates the tabs from the UI settings. Opening the menu, choosing a tab and a
 * matching FortifiableChanged event all end in RefreshList, which discards the rows and builds new
 * ones. A row keeps no cost or tier of its own: UpdateState reads them again from the opportunity
 * after a tap or a change in prestige points.
 */
#include "game/progression/ui/FortificationMenu.h"

#include "game/core/TransformExtensions.h"
#include "game/core/config/UISettings.h"
#include "game/economy/GameManager.h"
#include "game/economy/IUpgrade.h"
#include "game/hud/TMPTags.h"
#include "game/progression/FortificationManager.h"

namespace zt {

namespace {

const FortificationUISettings& Settings() { return GameManager::Instance()->UISettings->FortificationSettings; }

} // namespace

void FortificationMenuCategoryToggleButton::Describe(Fields& fields) {
    Toggle::Describe(fields);
    FIELDS(_icon, _background, _label);
}

void FortificationMenuCategoryToggleButton::Initialize(FortificationCategories category) {
    _category = category;
    _label->SetText(std::string(EnumName(category)));
    // A tab starts in the off look; Start turns the selected one on afterwards.
    ShowSprites(false);
}

void FortificationMenuCategoryToggleButton::OnValueChanged(bool isOn) {
    ShowSprites(isOn);
    // Only the tab being switched on reports itself. The one switched off would otherwise select
    // its own category again.
    if (isOn) CategorySelected.Raise(_category);
}

void FortificationMenuCategoryToggleButton::ShowSprites(bool isOn) {
    // The lookup may find nothing for a category. The icon then stays as it is, while the
    // background still follows the toggle.
    const FortificationCategorySettings* sprites = Settings().GetFortificationCategorySpriteSettings(_category);
    if (sprites) _icon->SetSprite(isOn ? sprites->OnSprite : sprites->OffSprite);
    _background->SetSprite(isOn ? Settings().ToggleBackgroundOnSprite : Settings().ToggleBackgroundOffSprite);
}

void FortificationListItem::Describe(Fields& fields) {
    FIELDS(_icon, _nameLabel, _costLabel, _tierLabel, _fortifyButton);
}

void FortificationListItem::Initialize(FortificationOpportunity* opportunity) {
    _opportunity = opportunity;
    _nameLabel->SetText(opportunity->GetName());
    // Not everything fortifiable is an IUpgrade; a row for anything else keeps the icon of its
    // prefab.
    if (Ref<IUpgrade> upgrade = opportunity->AssociatedFortifiable.As<IUpgrade>()) _icon->SetSprite(upgrade->GetIcon());
    _fortifyButton->Clicked.Subscribe(this, &FortificationListItem::OnFortifyClicked);
    // A turbine announces nothing when it is fortified, yet the other rows may no longer be affordable.
    GameManager::Instance()->ClaimedPrestigePoints.ChangedWithoutVariables.Subscribe(
        this, &FortificationListItem::UpdateState);
    UpdateState();
}

void FortificationListItem::UpdateState() {
    // The prefab has no opportunity until Initialize gives it one.
    if (!_opportunity) return;
    FortificationCostItem next = _opportunity->GetFortificationCost();
    _tierLabel->SetText(_opportunity->GetFortifiedTierString());
    // A cost type of NA is shown as MAX, and the cost itself is then not read.
    _costLabel->SetText(next.CostType == RequirementType::NA ? "MAX"
                                                             : TMPTags::GetCostString(next.Cost, next.CostType));
    _fortifyButton->SetInteractable(_opportunity->IsPossible());
}

void FortificationListItem::OnFortifyClicked() {
    // Asked again at the tap, because the button's state dates from the last UpdateState.
    if (_opportunity && _opportunity->IsPossible()) _opportunity->AttemptFortify();
    UpdateState();
}

void FortificationMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(_togglePrefab, _togglesParent, _listItemPrefab, _listParent, _emptyNote);
}

void FortificationMenu::Start() {
    UIMenu::Start();
    for (const FortificationCategorySettings& settings : Settings().CategoriesSettings) {
        auto toggle = _togglePrefab.Instantiate<FortificationMenuCategoryToggleButton>(_togglesParent);
        // Must come before SetIsOn, since the tab picks its sprites by the category set here.
        toggle->Initialize(settings.Category);
        // Set before the menu subscribes, so the initial selection does not build the list;
        // OpenMenu does that.
        toggle->SetIsOn(settings.Category == _selectedCategory);
        toggle->CategorySelected.Subscribe(this, &FortificationMenu::OnCategorySelected);
    }
    FortificationManager::Instance()->FortifiableChanged.Subscribe(this, &FortificationMenu::OnFortifiableChanged);
}

void FortificationMenu::OpenMenu(const std::any& param) {
    UIMenu::OpenMenu(param);
    RefreshList();
}

void FortificationMenu::OnCategorySelected(FortificationCategories category) {
    _selectedCategory = category;
    RefreshList();
}

void FortificationMenu::OnFortifiableChanged(const FortifiableChangedEventArgs& args) {
    // A closed menu can skip the change, because OpenMenu builds the list anew.
    if (!m_isOpen) return;
    // An invention that adds turbines alters the Turbines tab even when its own category is a
    // different one.
    bool addsTurbine = _selectedCategory == FortificationCategories::Turbines &&
                       FortificationManager::IsAddTurbineInvention(args.Fortifiable);
    if (addsTurbine || FortificationManager::GetFortifiableCategory(args.Fortifiable) == _selectedCategory)
        RefreshList();
}

void FortificationMenu::RefreshList() {
    // The old rows go first, or the new ones would be destroyed with them. Everything under
    // _listParent is removed, so _emptyNote has to sit elsewhere.
    TransformExtensions::DestroyAllChildren(_listParent);
    auto opportunities = FortificationManager::Instance()->GetOpportunitiesByCategory(_selectedCategory);
    for (FortificationOpportunity* opportunity : opportunities)
        _listItemPrefab.Instantiate<FortificationListItem>(_listParent)->Initialize(opportunity);
    _emptyNote->SetActive(opportunities.empty());
}

} // namespace zt
