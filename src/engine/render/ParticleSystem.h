#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleEmitter.h"

namespace zt {

// Particles in the world, in world units.
class ParticleSystem : public Drawable, public ParticleEmitter {
public:
    ParticleSystem();

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    bool unlit = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace zt
