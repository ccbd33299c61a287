#pragma once

#include "game/core/SharedRecords.h"

namespace zt {

class ScientistPrototype;

// The laboratory of one location.
class LabConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // Watts.
    float StartingLabResearchPower = 0;
    int64_t StartingMaxVials = 0;
    std::vector<MenuTypeToPrefab> MenuTypesToPrefabs;
    // When there are any, the staff menu lists exactly these.
    std::vector<Ref<ScientistPrototype>> ExclusiveScientistsOnly;
    bool ExclusiveInventionsOnly = false;
};

} // namespace zt
