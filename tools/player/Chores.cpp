/*
 * Does the player's small jobs by calling the game's managers, menus and click handlers directly.
 * The functions keep no state of their own: they look at the game as it is, act at once and do
 * nothing where a feature is locked. Those that are given a Journal report what they achieved.
 * Only PlayTrivia lets game time pass, and it cranks while it waits.
 */
#include "player/Chores.h"

#include "driver/GameDriver.h"
#include "game/core/GameFeatures.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"
#include "game/inventory/CraftingManager.h"
#include "game/inventory/FactoryManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/config/InventoryItemPrototype.h"
#include "game/inventory/ui/ClaimeableWorldItem.h"
#include "game/lab/Lab.h"
#include "game/lab/Scientist.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/VialCollector.h"
#include "game/plant/CrankEnergyManager.h"
#include "game/plant/CrankTurbine.h"
#include "game/plant/IWorker.h"
#include "game/plant/PowerPlant.h"
#include "game/plant/WorkersManager.h"
#include "game/progression/TriviaManager.h"
#include "game/progression/config/TriviaQuestion.h"
#include "game/progression/ui/TriviaMenu.h"
#include "game/world/Interactable.h"
#include "player/Journal.h"
#include "player/Wish.h"

namespace zt::Chores {
namespace {

constexpr int TRIVIA_QUESTIONS = 3;
constexpr int SECONDS_PER_ANSWER = 1;
// Spawning by hand is cheap below this share of the cash: with $5,000, a cost of $49 passes and
// $50 does not.
constexpr double SPAWN_SHARE_OF_CASH = 0.01;
constexpr int PARTS_KEPT = 4;

// Finds the question by comparing the menu's label texts with the questions of its category, then
// clicks the button whose label is exactly the right answer. The return ends both loops after one
// click, and without a match nothing is clicked.
void AnswerRightly(TriviaMenu& menu) {
    auto shows = [](GameObject& object, const std::string& text) {
        return AnyOf(object.GetComponentsInChildren<Label>(),
                     [&](const Label* label) { return label->Text() == text; });
    };
    for (const TriviaQuestion* question : TriviaManager::Instance()->AllQuestions) {
        if (question->Category != menu.Category || !shows(menu.GetObject(), question->Question)) continue;
        for (Button* button : menu.GetObject().GetComponentsInChildren<Button>()) {
            if (shows(button->GetObject(), question->RealAnswer)) return button->Click();
        }
    }
}

// A recipe without an output item yields a resource, and only Nobels are worth making. Items with
// no supported character types count as parts and are stocked up to four unused; the others are
// made only while none lies unused. With three spare parts a fourth is made, with one spare outfit
// no second.
bool IsWorthCrafting(const CraftingRecipe& recipe, const InventoryItemsQueryResult& inventory) {
    if (!recipe.OutputItem) return recipe.OutputResource->ResourceType == ZTResourceTypes::Nobels;
    const ItemSet* unused = inventory.AvailableItems.Find(recipe.OutputItem.Get());
    bool isPart = recipe.OutputItem->SupportedCharacterTypes.empty();
    return !unused || std::ssize(*unused) < (isPart ? PARTS_KEPT : 1);
}

void Dress(ICharacter* character, Journal& journal) {
    Ref<InventoryManager> inventory = InventoryManager::Instance();
    for (InventoryItemType slot : {InventoryItemType::Outfit, InventoryItemType::Accessory}) {
        // A filled slot is left alone, so nothing is swapped for something better. The query runs
        // afresh for each slot and character, and the first item of the first prototype is taken.
        if (inventory->GetEquippedItem(slot, character)) continue;
        ItemsByPrototype choice = inventory->GetItems(slot, character, Here().LocationAsset).AvailableItems;
        if (choice.empty()) continue;
        inventory->AssignItem(*choice.begin()->second.begin(), character);
        journal.Reach("item worn");
    }
}

} // namespace

void Crank() {
    Ref<CrankTurbine> best;
    for (const Ref<PowerSourceElement>& element : Here().PowerPlant->ActiveTurbines) {
        Ref<CrankTurbine> turbine = element.As<CrankTurbine>();
        // A thirsty muscle counts as absent. On equal output the earlier turbine wins, and if
        // every one is being turned nothing is clicked.
        if (turbine->AssignedMuscle() && !turbine->AssignedMuscle()->IsThirsty()) continue;
        if (!best || turbine->GetMaximumOutput() > best->GetMaximumOutput()) best = turbine;
    }
    if (best) best->OnSpinClick();
}

void BuyJuice(bool isLeaving) {
    Ref<CrankEnergyManager> juice = Here().PowerPlant->FuelManager.As<CrankEnergyManager>();
    if (!Features().IsCrankJuiceUnlocked.Value() || !juice->AreMusclesHired()) return;
    if (isLeaving) {
        juice->BuyMaxBottles();
    } else if (juice->GetFuel() < 1) {
        juice->BuyBottles(1);
    }
    // Applies whether leaving or not, and raises the automatic amount by one step at most, so it
    // takes repeated calls until nothing is idle.
    if (juice->IsAutoBuyerActive() && juice->IdlePercentage.Value() < 1 && juice->CanChangeAmount(1))
        juice->AttemptChangeAutoAmount(1);
}

void CollectVials() {
    VialCollector& vials = *Here().Lab->VialCollector;
    if (Features().IsLabUnlocked.Value() && vials.GetCurrentVials() > 0) vials.OnClaim();
}

void PlayTrivia(GameDriver& game, Journal& journal) {
    Ref<TriviaManager> trivia = TriviaManager::Instance();
    if (!Has(PlantUpgrades::Trivia) || !trivia->IsTriviaAvailable(Here().LocationAsset->TriviaCategory)) return;
    trivia->OnRequestShowTriviaUI();
    Ref<TriviaMenu> menu = Scenes::FindComponent<TriviaMenu>();
    menu->OnStartTriviaClick();
    // One round more than there are questions: the first three wait a second and answer, and the
    // fourth only lets a second pass before the claim. The game and the journal advance together,
    // four seconds in all, or the journal's times would fall behind.
    for (int question = 0; question <= TRIVIA_QUESTIONS; ++question) {
        Crank();
        game.RunSeconds(SECONDS_PER_ANSWER);
        journal.Pass(SECONDS_PER_ANSWER);
        if (question < TRIVIA_QUESTIONS) AnswerRightly(*menu);
    }
    menu->OnClaim();
    journal.Reach("trivia");
    journal.NotePurchase("trivia");
}

void WorkTheFactory(Journal& journal) {
    auto* factory = Here().GetSaveable<FactoryManager>();
    if (!factory) return;
    for (auto product : {ZTResourceTypes::ViradizudadoPollutingProduct, ZTResourceTypes::MachniopolisGreenProduct}) {
        if (!factory->IsAssignedResource(product)) continue;
        if (factory->GetProductSpawnRate(product) > 0) journal.Reach("factory running");
        if (factory->GetSpawnCost(product) < Here().GetCurrentMoney() * SPAWN_SHARE_OF_CASH)
            factory->AttemptManualSpawn(product);
    }
    for (ClaimeableWorldItem* item : Here().Lab->GetObject().GetComponentsInChildren<ClaimeableWorldItem>()) {
        for (Interactable* target : item->GetObject().GetComponentsInChildren<Interactable>())
            target->OnTouchPhaseBegin.Raise();
        journal.Reach("part picked up");
    }
}

void CraftAndEquip(Journal& journal) {
    if (Has(PlantUpgrades::Crafting)) {
        InventoryItemsQueryResult inventory = InventoryManager::Instance()->GetAllItems();
        for (const RecipeState& state : CraftingManager::Instance()->GetAndUpdateRecipesState(inventory)) {
            if (state.PossibleCraftingQuantity < 1 || !IsWorthCrafting(*state.Recipe, inventory)) continue;
            CraftingManager::Instance()->TryCraft(state.Recipe, state.AvailableItemDict);
            journal.Reach("crafting");
            journal.Reach("crafted " + state.Recipe->AssetId());
            // One craft per call, because the inventory and the recipe states were read before it
            // and may no longer match what is left.
            break;
        }
    }
    std::vector<Ref<IWorker>> muscles = WorkersManager::Instance()->GetWorkersByLocation(Here().ID());
    // The deepest floors make the most power.
    for (auto muscle = muscles.rbegin(); muscle != muscles.rend(); ++muscle) Dress(muscle->Get(), journal);
    for (Scientist* scientist : ScientistManager::Instance()->GetActiveScientists(Here().ID()))
        Dress(scientist, journal);
}

void CloseMenus() {
    if (!UIManager::Instance()->IsAnyMenuOpen()) return;
    for (UIMenu* menu : Scenes::FindComponents<UIMenu>()) {
        if (menu->IsOpen()) menu->CloseMenu();
    }
}

} // namespace zt::Chores
