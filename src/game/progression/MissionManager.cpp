/*
 * Connects the scene to minigames and claimed upgrades. Start gives a tracker widget to the
 * manager of each active minigame and ties the listed events to the inventions registry. From then
 * on Update polls the managers, while upgrades arrive through the registry's callbacks.
 */
#include "game/progression/MissionManager.h"

#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/progression/config/MinigameConfig.h"
#include "game/progression/ui/GoalTracker.h"

namespace zt {

namespace {

auto InvokerOf(const std::vector<Event<>>& events) {
    // Holds the list by reference, so the entry that owns it must stay in place while the
    // subscription lives. Adding to _actionsByPlantUpgrade or _actionsByInvention after
    // SubscribeMissions could move it.
    return [&events] {
        for (const Event<>& event : events) event.Raise();
    };
}

} // namespace

void ActionsByPlantUpgrade::Describe(Fields& fields) { FIELDS(PlantUpgrade, Events); }

void ActionsByInvention::Describe(Fields& fields) { FIELDS(InventionPrototype, Events); }

void MissionManager::Describe(Fields& fields) {
    FIELDS(m_tasksContainer, m_taskWidgetPrefab, m_minigameManagers, m_dialogSystemController, _actionsByPlantUpgrade,
           _actionsByInvention);
}

void MissionManager::Start() {
    if (m_dialogSystemController) m_dialogSystemController->SetActive(true);
    InstantiateMinigames(GameManager::Instance()->GetActiveMinigames());
    SubscribeMissions();
}

void MissionManager::InstantiateMinigames(const std::vector<Ref<MinigameConfig>>& minigames) {
    for (const Ref<MinigameConfig>& minigame : minigames) {
        MinigameManager* manager = FindMinigameManager(minigame);
        // Minigames earlier in the list have already been started when this throws.
        if (!manager) throw Error(ErrorKind::Content, Format("Minigame {0} has no manager", minigame->AssetId()));
        InstantiateMinigame(*manager);
    }
}

void MissionManager::InstantiateMinigame(MinigameManager& manager) {
    manager.StartMinigame(m_taskWidgetPrefab.Instantiate<GoalTracker>(m_tasksContainer));
}

MinigameManager* MissionManager::FindMinigameManager(const MinigameConfig* minigame) {
    for (const auto& manager : m_minigameManagers) {
        if (manager->GetMinigameConfig() == minigame) return manager.get();
    }
    return nullptr;
}

// The registry calls its newest subscriber first, so subscribing backwards keeps the order of the lists.
void MissionManager::SubscribeMissions() {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    // With entries A and B for the same upgrade, B subscribes first and A last, so A's events fire
    // first.
    for (auto entry = _actionsByPlantUpgrade.rbegin(); entry != _actionsByPlantUpgrade.rend(); ++entry)
        inventions->SubscribeToPlantUpgrades(entry->PlantUpgrade, this, InvokerOf(entry->Events));
    for (auto entry = _actionsByInvention.rbegin(); entry != _actionsByInvention.rend(); ++entry)
        inventions->SubscribeToUpgrade(entry->InventionPrototype->UID, this, InvokerOf(entry->Events));
}

void MissionManager::Update() {
    for (const auto& manager : m_minigameManagers) {
        // Managers that were never instantiated are polled too: their goals can complete, but
        // without a tracker FinishMinigame does nothing.
        if (manager->CheckMinigame()) manager->FinishMinigame();
    }
}

} // namespace zt
