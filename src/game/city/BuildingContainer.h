#pragma once

#include "engine/Prelude.h"
#include "game/city/BuildingSize.h"

namespace zt {

class Building;
class BuildingZone;
class ConsumerPrototype;

// One building plot of a fixed layout. A picture on its own object is a placeholder, hidden in play.
class BuildingContainer : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowDecorators(bool shown);

    int OrderInLayer = 0;
    Ref<zt::Building> Building;
    // Whatever is built here is of this kind.
    Ref<ConsumerPrototype> OverridingPrototype;
    // Shown while a house stands here; by default, every picture below the plot.
    std::vector<Ref<GameObject>> StaticDecorators;

private:
    void Awake() override;
};

// Where the next house of a fixed layout goes.
struct EmptySlot {
    explicit operator bool() const { return static_cast<bool>(Container); }

    Ref<BuildingContainer> Container;
    int Layer = -1;
    BuildingSize Size = BuildingSize::Undefined;
    Ref<BuildingZone> Zone;
};

} // namespace zt
