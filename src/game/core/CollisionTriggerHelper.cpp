/*
 * Awake subscribes to each collider found on the object and passes its contacts on through the
 * component's own two events.
 */
#include "game/core/CollisionTriggerHelper.h"

namespace zt {

void CollisionTriggerHelper::Awake() {
    for (Collider* collider : GetObject().GetComponents<Collider>()) {
        collider->CollisionStay.Subscribe(this, [this](const Collision& collision) { Collision2D.Raise(collision); });
        collider->TriggerEntered.Subscribe(this, [this](Collider* other) { TriggerEnter2D.Raise(other); });
    }
}

} // namespace zt
