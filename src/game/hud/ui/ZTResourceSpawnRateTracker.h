#pragma once

#include "engine/Prelude.h"
#include "game/economy/Boost.h"

namespace zt {

class FieldWithIcon;
class ZTResourceSpawnerBase;

// A spawner's rate, in gold once the player has bought a boost for it.
class ZTResourceSpawnRateTracker : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ShowRate(float rate, ZTResourceTypes resourceType);

    Ref<ZTResourceSpawnerBase> _resourceSpawner;
    Ref<FieldWithIcon> _field;
    BoostAttribute _relatedBoost = BoostAttribute::None;
};

} // namespace zt
