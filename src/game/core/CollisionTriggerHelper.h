#pragma once

#include "engine/Prelude.h"
#include "engine/physics/Collider.h"

namespace zt {

// Forwards the contacts of its object's colliders.
class CollisionTriggerHelper : public Component {
public:
    // On every physics step while a body touches.
    Event<Collision> Collision2D;
    Event<Collider*> TriggerEnter2D;

private:
    void Awake() override;
};

} // namespace zt
