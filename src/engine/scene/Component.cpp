/*
 * Passes the switching of a component on to its object and the lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace zt {

void Component::SetActive(bool active) { _object->SetActive(active); }

void Component::SetEnabled(bool enabled) {
    if (_enabled != enabled) GameObject::TreeChanged();
    _enabled = enabled;
    // Before waking only the flag is kept. It is set first, so that the lifecycle sees the new
    // value.
    if (_awake) Lifecycle::Get().SyncEnabled(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }

std::string Component::ToString() const { return _object->Name() + " (" + ClassName(typeid(*this)) + ")"; }

} // namespace zt
