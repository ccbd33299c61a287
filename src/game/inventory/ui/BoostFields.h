#pragma once

#include "engine/Prelude.h"

namespace zt {

class FieldWithIcon;
struct Boost;

enum class BoostFieldStyle { Small, Big, SmallUncolored };

// Replaces the container's children by a FieldWithIcon for each boost. A tap on one explains it.
std::vector<Ref<FieldWithIcon>> ShowBoostFields(const std::vector<Boost>& boosts, const Prefab& fieldPrefab,
                                                GameObject* container, BoostFieldStyle style);

} // namespace zt
