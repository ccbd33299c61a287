#pragma once

#include "engine/Prelude.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class FactoryManager;
class WatchAdButton;

// Offers to put a spawner's manual cost back to its start, for Nobels or an advert.
class FactoryResetManualSpawnCostMenuItem : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> Bind();
    void UpdateState();

    ZTResourceTypes _resourceType = ZTResourceTypes::NA;
    Ref<Label> _resetCostLabel;
    Ref<Button> _resetButton;
    Ref<WatchAdButton> _watchAdButton;
    Ref<FactoryManager> _factoryManager;
};

} // namespace zt
