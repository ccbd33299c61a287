/*
 * Ties a particle emitter to its object's life: it is seeded on waking, stepped by the frame's
 * delta on each update, stopped and emptied on disabling, and drawn through the object's
 * transform.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/assets/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/GameObject.h"

namespace zt {

ParticleSystem::ParticleSystem() {
    sortingLayer = SortingLayer::Effects;
    // A sprite pixel is 1 / 250 = 0.004 world units.
    _unitsPerPixel = 1 / Sprite::PIXELS_PER_UNIT;
}

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    DescribeEmission(fields);
    FIELDS(unlit);
}

void ParticleSystem::Awake() { Seed(Chance().NextBits()); }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() { Step(Time::Delta()); }

void ParticleSystem::Draw(Painter& painter) {
    DrawParticles(painter, GetObject().LocalToWorld(), unlit ? Color::White : painter.AmbientLight());
}

} // namespace zt
