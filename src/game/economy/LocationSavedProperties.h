#pragma once

#include "game/economy/EarningsWrapper.h"

namespace zt {

struct ConsumerManagerSavedProperties;
struct ISavedProperties;
struct LabSavedProperties;
struct PowerPlantSavedProperties;

struct LocationSavedProperties {
    void Describe(Fields& fields);

    int ID = 0;
    // By the qualified name of each service's type.
    OrderedMap<std::string, std::shared_ptr<ISavedProperties>> LocationsSaveablesByType;
    std::shared_ptr<zt::PowerPlantSavedProperties> PowerPlantSavedProperties;
    std::shared_ptr<zt::LabSavedProperties> LabSavedProperties;
    std::shared_ptr<ConsumerManagerSavedProperties> Consumers;
    BigDouble Money;
    BigDouble ResearchCurrency;
    BigDouble UnclaimedPrestigePoints;
    // The location's live balances, not a copy.
    ResourceAmounts ZTResources;
    // The empty date means never.
    DateTime LastSave;
};

struct LocationsManagerSavedProperties {
    void Describe(Fields& fields);

    int ActiveLocation = 0;
    OrderedMap<int, std::shared_ptr<LocationSavedProperties>> Locations;
};

} // namespace zt
