#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace zt {

class TypeRegistry;

// Names of object layers; an empty mask takes every layer.
using LayerMask = std::vector<std::string>;

namespace Physics {

inline constexpr Vec2 GRAVITY{0, -9.81f};
inline constexpr float STEP = 1 / 60.f;

// The enabled colliders that cover the point as their objects stand now, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapPointAll(Vec2 worldPoint, const LayerMask& layers = {});

// The engine's step.
void Advance();

} // namespace Physics

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace zt
