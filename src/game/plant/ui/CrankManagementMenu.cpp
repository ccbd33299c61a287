/*
 * Shows one turbine's muscle, or the price of a first one, and carries out hiring, upgrading and
 * the jump to an inventory slot. OpenMenu picks the turbine and subscribes to its muscle; the
 * muscle's events then lead to UpdateState, which redraws the menu, while a change of money
 * refreshes the buttons alone. The muscle is read from the turbine at each step, so the turbine is
 * the source of truth and _heardMuscle serves the subscriptions. Initialize has to come first,
 * because opening and redrawing use the location and its muscle settings.
 */
#include "game/plant/ui/CrankManagementMenu.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/core/CalcUtils.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/AudioManager.h"
#include "game/hud/TMPTags.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/inventory/ui/InventoryItemSlot.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/WorkersManager.h"
#include "game/plant/config/MusclePrototype.h"
#include "game/plant/config/MusclesConfig.h"

namespace zt {

void CrankManagementMenu::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(m_hireMuscleButton, m_upgradeMuscleButton, m_nextMuscleCostLabel, m_upgradeMuscleCostLabel, m_nameLabel,
           m_enduranceLabel, m_spinBoostLabel, m_levelLabel, m_sliderLevelLabel, _assignedMuscleProtraitImage,
           UpgradeAnimations, SpinBoostUpgradeAnimations, SpinBoostDowngradeAnimations, MaxEnduranceUpgradeAnimations,
           MaxEnduranceDowngradeAnimations, m_levelSlider, m_unassignedMuscleView, m_assignedMuscleView, m_upgradeArea,
           _inventorySlots);
}

void CrankManagementMenu::Initialize(Location* location) {
    _location = location;
    m_muscleConfig = location->LocationAsset->WorkerSettings;
    location->MoneyChanged.Subscribe(this, [this] {
        // The turbine stays set after the menu closes, so IsOpen is what keeps a closed menu from
        // reacting to money.
        if (IsOpen() && m_associatedTurbine) UpdateButtonStates();
    });
}

void CrankManagementMenu::OpenMenu(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing when the type differs. The
    // default empty parameter therefore takes the plain base opening, with the turbine left as it
    // was. The match is exact: a Ref to a turbine's base type would not be recognised.
    auto* turbine = std::any_cast<Ref<CrankTurbine>>(&param);
    if (!turbine || !*turbine) return UIMenu::OpenMenu(param);

    m_associatedTurbine = *turbine;
    Ref<IWorker> muscle = m_associatedTurbine->AssignedMuscle();
    // The Christmas location wins over the other two cases, with or without a muscle. Elsewhere a
    // turbine with a muscle gives Prestige and an empty one gives Money.
    ContextualMenuType context = _location->ID() == CHRISTMAS_LOCATION_ID ? ContextualMenuType::ChristmasGifts
                                 : muscle                                 ? ContextualMenuType::Prestige
                                                                          : ContextualMenuType::Money;
    // The HUD hears the context as the menu opens, and must hear the same one when it closes.
    if (IsOpen() && context != ContextType) CloseMenu();
    ContextType = context;
    UIMenu::OpenMenu(param);
    // These two come last for a reason: the CloseMenu above would drop the subscriptions again,
    // and UpdateState returns at once unless the menu is open.
    ListenTo(muscle);
    UpdateState();
}

void CrankManagementMenu::CloseMenu() {
    // ShowChange does not ask whether the menu is open, so the subscriptions must end here or a
    // closed menu would go on playing animations.
    ListenTo(nullptr);
    UIMenu::CloseMenu();
}

// Moves the menu's three subscriptions from the muscle heard so far to the given one; null just
// ends them. The old muscle is released first even if it is the same one, so reopening on it does
// not subscribe twice.
void CrankManagementMenu::ListenTo(IWorker* muscle) {
    if (_heardMuscle) {
        _heardMuscle->UpdateStateRequest.Unsubscribe(this);
        _heardMuscle->SpinBoostChanged.Unsubscribe(this);
        _heardMuscle->MaxEnduranceChanged.Unsubscribe(this);
    }
    _heardMuscle = muscle;
    if (!muscle) return;
    muscle->UpdateStateRequest.Subscribe(this, &CrankManagementMenu::UpdateState);
    muscle->SpinBoostChanged.Subscribe(
        this, [this](bool rose) { ShowChange(rose ? SpinBoostUpgradeAnimations : SpinBoostDowngradeAnimations); });
    muscle->MaxEnduranceChanged.Subscribe(this, [this](bool rose) {
        ShowChange(rose ? MaxEnduranceUpgradeAnimations : MaxEnduranceDowngradeAnimations);
    });
}

// Plays the animations and then redraws, so callers need no UpdateState of their own.
void CrankManagementMenu::ShowChange(const Animations& animations) {
    for (const Ref<AnimationSequencer>& animation : animations) animation->Play();
    UpdateState();
}

// Redraws from the turbine's present muscle, and can be called at any time because it does nothing
// while closed or without a turbine. Exactly one of the two views is active afterwards.
void CrankManagementMenu::UpdateState() {
    if (!IsOpen() || !m_associatedTurbine) return;
    Ref<IWorker> muscle = m_associatedTurbine->AssignedMuscle();
    m_assignedMuscleView->SetActive(muscle != nullptr);
    m_unassignedMuscleView->SetActive(!muscle);
    if (muscle) {
        m_nameLabel->SetText(muscle->Name());
        m_enduranceLabel->SetText(CalcUtils::FormatTime(static_cast<double>(muscle->MaxEndurance())));
        m_spinBoostLabel->SetText(CalcUtils::FormatNumber(muscle->SpinBoost(), 2) + "x");
        m_levelLabel->SetText(Format("LVL {0}", muscle->Level()));
        UpdateSliderState(muscle->Level());
        // The slots are bound again on each redraw with a muscle, so they follow the menu from one
        // turbine to the next.
        for (const Ref<InventoryItemSlot>& slot : _inventorySlots)
            slot->Initialize(muscle.Get(), _location->LocationAsset);
    } else {
        // This is the same price that UpdateButtonStates tests and HireMuscle charges.
        const ElementProperties& slot = m_associatedTurbine->ElementProperties;
        m_nextMuscleCostLabel->SetText(TMPTags::GetCostString(slot.MuscleCost, slot.CostType));
    }
    SetMuscleSkin();
    UpdateButtonStates();
}

// Shows progress towards the next multiple of LevelsPerTier, which must not be zero. With 25
// levels per tier, level 30 has 20 to go, so the bar is 5/25 full and the label reads "30/50".
void CrankManagementMenu::UpdateSliderState(int level) {
    int perTier = m_muscleConfig->LevelsPerTier;
    // The outer remainder matters on an exact multiple: at level 50 the inner part gives 25, which
    // becomes 0, so the bar is full and reads "50/50" instead of empty with "50/75".
    int levelsToGo = (perTier - level % perTier) % perTier;
    m_levelSlider->SetFillAmount(static_cast<float>(perTier - levelsToGo) / static_cast<float>(perTier));
    m_sliderLevelLabel->SetText(Format("{0}/{1}", level, level + levelsToGo));
}

void CrankManagementMenu::SetMuscleSkin() {
    Ref<IWorker> muscle = m_associatedTurbine->AssignedMuscle();
    // An empty turbine shows the default skin of the first muscle in the settings.
    const SkinSettings& skin = muscle ? muscle->GetSkinSettings() : At(m_muscleConfig->MusclesProtypes, 0)->DefaultSkin;
    _assignedMuscleProtraitImage->SetSprite(skin.DialogueSkin);
    _assignedMuscleProtraitImage->SetNativeSize();
}

// Sets the hire button for an empty turbine, or the upgrade area for a muscle. It expects a
// turbine to be set, which both callers check first.
void CrankManagementMenu::UpdateButtonStates() {
    Ref<IWorker> muscle = m_associatedTurbine->AssignedMuscle();
    if (!muscle) {
        const ElementProperties& slot = m_associatedTurbine->ElementProperties;
        m_hireMuscleButton->SetInteractable(_location->IsPurchasePossible(slot.CostType, slot.MuscleCost));
        return;
    }
    ZTCost cost = WorkersManager::Instance()->GetWorkerUpgradeCost(_location->LocationAsset, muscle);
    // A NaN amount means that there is no upgrade to sell. The area is then hidden, and the return
    // below keeps NaN out of the cost label.
    bool canUpgrade = muscle->IsNextUpgradeUnlocked() && !cost.Amount.IsNaN();
    m_upgradeArea->SetActive(canUpgrade);
    if (!canUpgrade) return;
    m_upgradeMuscleCostLabel->SetText(TMPTags::GetCostString(cost.Amount, cost.CostType));
    m_upgradeMuscleButton->SetInteractable(GameManager::Instance()->IsPurchasePossible(cost.CostType, cost.Amount));
}

void CrankManagementMenu::HireMuscle() {
    // The button can still be tapped while the menu slides away.
    if (!m_associatedTurbine || m_associatedTurbine->AssignedMuscle()) return;
    const ElementProperties& slot = m_associatedTurbine->ElementProperties;
    // The payment comes before the worker is created, so a refused purchase leaves the turbine
    // empty and the menu open.
    if (!_location->AttemptPurchaseLocalCurrencyPurchase(slot.CostType, slot.MuscleCost)) return;
    Ref<IWorker> muscle = WorkersManager::Instance()->HireWorker(_location->LocationAsset, m_associatedTurbine);
    AudioManager::Instance()->PlayAudioAsset(muscle->GetCheerClip());
    m_associatedTurbine->SetMuscle(muscle);
    CloseMenu();
}

// Repeats the unlock test of UpdateButtonStates, and celebrates only when AttemptUpgradeWorker
// reports success. Unlike HireMuscle, it makes no purchase call of its own.
void CrankManagementMenu::UpgradeMuscle() {
    Ref<IWorker> muscle = m_associatedTurbine ? m_associatedTurbine->AssignedMuscle() : nullptr;
    if (!muscle || !muscle->IsNextUpgradeUnlocked()) return;
    if (!WorkersManager::Instance()->AttemptUpgradeWorker(_location->LocationAsset, muscle)) return;
    ShowChange(UpgradeAnimations);
    AudioManager::Instance()->PlayAudioAsset(muscle->GetCheerClip());
}

// Opens on the first active turbine whose muscle has nothing equipped of the item's type; empty
// turbines are passed over. If no muscle lacks one, the first turbine is opened instead. The
// search expects the active turbines to be CrankTurbines.
void CrankManagementMenu::OpenMuscleToEquipMenu(const InventoryItemPrototype* item) {
    const auto& turbines = _location->PowerPlant->ActiveTurbines;
    auto* lacking = FindIf(turbines, [&](const Ref<PowerSourceElement>& turbine) {
        Ref<IWorker> muscle = turbine.As<CrankTurbine>()->AssignedMuscle();
        return muscle && !InventoryManager::Instance()->GetEquippedItem(item->ItemType, muscle.Get());
    });
    // The cast is needed because OpenMenu recognises nothing but a Ref<CrankTurbine>.
    OpenMenu((lacking ? *lacking : At(turbines, 0)).As<CrankTurbine>());
    StartRoutine(ClickSlotShortly(item->ItemType));
}

// Takes the type by value, so the item itself need not outlive the wait. The muscle is looked up
// after the wait, since it may have changed meanwhile, and nothing is clicked if no slot has this
// type.
Task<> CrankManagementMenu::ClickSlotShortly(InventoryItemType type) {
    co_await Seconds(0.5);
    // Without a muscle the slots belong to nobody.
    if (!m_associatedTurbine || !m_associatedTurbine->AssignedMuscle()) co_return;
    auto fits = [&](const Ref<InventoryItemSlot>& slot) { return slot->GetInventoryItemType() == type; };
    if (auto* slot = FindIf(_inventorySlots, fits)) (*slot)->OnClick();
}

} // namespace zt
