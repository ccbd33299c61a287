/*
 * Enters the rendering components, the sorting layer enum and three operations in the type
 * registry. The operations are bound to ParticleEmitter, the base that ParticleSystem shares, not
 * to ParticleSystem itself.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace zt {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light2D, ParticleSystem, ShapeRenderer, SortingGroup, SpriteRenderer>();
    types.AddEnum<SortingLayer>();
    types.Operation("Play", &ParticleEmitter::Play);
    types.Operation("Stop", &ParticleEmitter::Stop);
    types.Operation("Emit", &ParticleEmitter::Emit);
}

} // namespace zt
