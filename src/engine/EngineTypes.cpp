/*
 * Fills the type registry with the engine's own types and operations, partly through the register
 * functions of its subsystems. The Engine constructor calls it before the game's registerTypes and
 * before the configuration is read.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/InterfaceTypes.h"

namespace zt {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Operation("SetActive", &GameObject::SetActive);
    types.Operation("Destroy", &GameObject::Destroy);
    RegisterTweenTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterInterfaceTypes(types);
    types.Add<AudioSource>();
}

} // namespace zt
