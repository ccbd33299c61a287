#pragma once

#include "game/core/SharedRecords.h"
#include "game/core/ui/UIMenu.h"

namespace zt {

class InventoryItemPrototype;
class InventoryItemSlot;
class Scientist;

// The staff menu: a row for every scientist on offer in its location.
class LabManagementMenu : public UIMenu, public ILocationInitializable {
public:
    void Describe(Fields& fields) override;

    void Initialize(Location* location) override;
    void OpenMenu(const std::any& param = {}) override;
    // Goes on to the item's slot on the first scientist who is hired here, if there is one.
    void OpenScientistToEquipMenu(const InventoryItemPrototype* item);

private:
    std::vector<Ref<Scientist>> ListedScientists() const;
    void RebuildList();
    Task<> ClickSlots(std::vector<Ref<InventoryItemSlot>> slots);

    Prefab _rowPrefab;
    Ref<GameObject> _rows;
    Ref<Location> _location;
};

} // namespace zt
