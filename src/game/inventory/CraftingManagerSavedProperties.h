#pragma once

#include "engine/Prelude.h"

namespace zt {

struct CraftingManagerSavedProperties {
    static constexpr char KEY[] = "CraftingManager";

    void Describe(Fields& fields) { FIELDS(UnlockedRecipes); }

    // The UIDs of the bought recipes. Absent in a converted save.
    std::optional<OrderedSet<std::string>> UnlockedRecipes;
};

} // namespace zt
