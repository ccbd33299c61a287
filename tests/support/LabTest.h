#pragma once

#include "game/inventory/InventoryManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"
#include "game/lab/VialCollector.h"
#include "support/EconomyTest.h"

namespace zt {

class UIMenu;

// The game with round numbers for the laboratory and its scientists, and a few items of its own.
// Dudez draws 1000 W and the others 2000 W; the laboratory takes at most 2500 W and holds 10 vials.
class LabTest : public EconomyTest {
protected:
    void BeforeBoot() override;

    static ScientistManager& Roster() { return *ScientistManager::Instance(); }
    static InventoryManager& Inventory() { return *InventoryManager::Instance(); }
    static LabManager& Figures() { return *Here().Lab->LabManager; }
    static VialCollector& Vials() { return *Here().Lab->VialCollector; }
    static Scientist& Staff(const std::string& assetId);
    static Scientist& Hire(const std::string& assetId);
    static InventoryItemPrototype* Item(const std::string& assetId) {
        return Assets::Get<InventoryItemPrototype>(assetId);
    }
    static InventoryItem Wear(const std::string& itemId, ICharacter& wearer);
    static UIMenu& Menu(MenuType type);
    static std::vector<std::string> ChildNames(const GameObject& parent);
    static void Claim(const std::string& uid, int levels = 1);
};

} // namespace zt
