#pragma once

#include "engine/Prelude.h"
#include "game/economy/PlantUpgrades.h"
#include "game/progression/MinigameManager.h"

namespace zt {

class IUpgrade;
class InventionPrototype;

struct ActionsByPlantUpgrade {
    void Describe(Fields& fields);

    PlantUpgrades PlantUpgrade = PlantUpgrades::Undefined;
    std::vector<Event<>> Events;
};

struct ActionsByInvention {
    void Describe(Fields& fields);

    Ref<zt::InventionPrototype> InventionPrototype;
    std::vector<Event<>> Events;
};

// Fires scene events when a minigame's goal is reached, and when chosen upgrades are claimed.
class MissionManager : public Component {
public:
    void Describe(Fields& fields) override;

    void InstantiateMinigames(const std::vector<Ref<MinigameConfig>>& minigames);
    // None for a minigame that this scene does not run.
    MinigameManager* FindMinigameManager(const MinigameConfig* minigame);

private:
    void Start() override;
    void Update() override;
    void InstantiateMinigame(MinigameManager& manager);
    void SubscribeMissions();

    Ref<GameObject> m_tasksContainer;
    Prefab m_taskWidgetPrefab;
    // By pointer, as a copy would lose its events.
    std::vector<std::unique_ptr<MinigameManager>> m_minigameManagers;
    Ref<GameObject> m_dialogSystemController;
    std::vector<ActionsByPlantUpgrade> _actionsByPlantUpgrade;
    std::vector<ActionsByInvention> _actionsByInvention;
};

} // namespace zt
