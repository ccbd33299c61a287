#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Graphic.h"

namespace zt {

class GameObject;

// Particles on a canvas, in canvas units.
class UIParticles : public Graphic, public ParticleEmitter {
public:
    UIParticles();

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) override;

    // What the particles fly to, on any canvas or in the world. If it goes, they finish the flight to where it was.
    Ref<GameObject> attractor;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::optional<Vec2> _destination;
};

} // namespace zt
