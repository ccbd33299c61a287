/*
 * Runs a particle emitter as a canvas graphic. While particles live, Update finds the attractor's
 * place in this object's coordinates and steps them towards it; Draw tints them with the graphic's
 * colour and the canvas state.
 */
#include "engine/ui/UIParticles.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Raycast.h"

namespace zt {

UIParticles::UIParticles() {
    size = 64;
    speed = 500;
    spread = 360;
    drag = 3;
    fade = 0.15f;
}

void UIParticles::Describe(Fields& fields) {
    DescribeEmission(fields);
    FIELDS(attractor);
}

void UIParticles::Awake() { Seed(Chance().NextBits()); }

void UIParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UIParticles::OnDisable() {
    Stop();
    Clear();
}

void UIParticles::Update() {
    // Forgetting the destination keeps the next burst from flying to where an earlier attractor
    // was.
    if (!IsAlive()) return _destination.reset();
    if (attractor) {
        // Screen coordinates are the common ground between two canvases, or a canvas and the
        // world.
        Vec2 onScreen = LocalToScreen(*attractor).Apply(attractor->LocalRect().Center());
        _destination = LocalToScreen(GetObject()).Inverse().Apply(onScreen);
    }
    Step(Time::Delta(), _destination);
}

void UIParticles::Draw(Painter& painter, const Affine& toWorld, const CanvasState& state) {
    DrawParticles(painter, toWorld, GetColor() * state.tint);
}

} // namespace zt
