#pragma once

#include "engine/Prelude.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class FactoryManager;
class InventoryItemPrototype;
class UIMenu;

// Shows one spawner's multiplier and its chance of dropping scrap.
class FactoryMenu : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> Bind();
    void UpdateState();

    Ref<UIMenu> _menu;
    ZTResourceTypes _resourceType = ZTResourceTypes::NA;
    Ref<Label> _multiplierLabel;
    Ref<Label> _dropPercentLabel;
    Ref<InventoryItemPrototype> _scrapItemPrototype;
    Ref<FactoryManager> _factoryManager;
};

} // namespace zt
