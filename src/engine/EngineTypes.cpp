#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"

namespace zt {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Operation("SetActive", &GameObject::SetActive);
    types.Operation("Destroy", &GameObject::Destroy);
    RegisterRenderTypes(types);
}

} // namespace zt
