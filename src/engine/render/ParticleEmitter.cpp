/*
 * Moves, retires, emits and draws particles in local space. Step ages and moves the living ones,
 * drops the expired, then lets AdvanceCycle emit what the bursts and the rate call for; Simulate
 * runs many such steps at once. Drawing derives size, fade and the pull of the attractor from each
 * particle's age, without changing the particle.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/assets/Fields.h"
#include "engine/render/Painter.h"

namespace zt {
namespace {

constexpr float SIMULATION_STEP = 1 / 30.f;
constexpr float MAX_SIMULATED_SECONDS = 60;
// The share of its life in which a particle grows to full size.
constexpr float GROWTH = 0.08f;

} // namespace

void ParticleEmitter::DescribeEmission(Fields& fields) {
    FIELDS(sprites, playOnEnable, loop, duration, rate, burst, maxParticles, lifetime, speed, variation, direction,
           spread, area, velocity, gravity, drag, spin, endScale, fade, color, colors, additive);
    fields.Add("particleSize", size);
}

void ParticleEmitter::Play() {
    _emitting = true;
    // A cycle time of exactly 0 is what makes the next step emit the opening burst.
    _cycleTime = 0;
    _owed = 0;
}

void ParticleEmitter::ClearBursts() {
    _bursts.clear();
    burst = 0;
}

void ParticleEmitter::Emit(int count) {
    // Negative if maxParticles was lowered below the present count; the loop then emits nothing.
    int room = std::min(maxParticles, MAX_PARTICLES) - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        // Direction 90 with spread 30 gives headings from 75 to 105.
        float heading = direction + spread * _random.Range(-0.5f, 0.5f);
        _particles.push_back({
            .position = area * Vec2{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)},
            .velocity = Affine::From({}, heading, {1, 1}).Apply({Vary(speed), 0}),
            .sprite = sprites.empty() ? Sprite() : _random.Pick(sprites),
            .color = colors.empty() ? Color::White : _random.Pick(colors),
            .age = 0,
            .lifetime = Vary(lifetime),
            .scale = Vary(1),
            .spin = spin * _random.Range(-1.f, 1.f),
        });
    }
}

void ParticleEmitter::Simulate(float seconds) {
    for (float left = std::min(seconds, MAX_SIMULATED_SECONDS); left > 0; left -= SIMULATION_STEP) {
        // Step overwrites the attractor, so the present one is passed back in to keep it.
        Step(std::min(left, SIMULATION_STEP), _attractor);
    }
}

void ParticleEmitter::Step(float seconds, std::optional<Vec2> attractor) {
    _attractor = attractor;
    if (!IsAlive() || !(seconds > 0)) return;
    // The exponential makes drag independent of the step length: a drag of 1 leaves about 37% of
    // the speed after a second, however that second is divided.
    float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2{0, gravity * seconds};
        particle.position += (particle.velocity + velocity) * seconds;
    }
    // Expiry comes before emission, so the dead make room for new particles within the same step.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    if (_emitting) AdvanceCycle(seconds);
}

void ParticleEmitter::AdvanceCycle(float seconds) {
    float from = _cycleTime;
    _cycleTime += seconds;
    if (from == 0) Emit(burst);
    for (const Burst& timed : _bursts) {
        // The half-open range fires a burst that falls on the border of two steps once, in the
        // later step.
        if (timed.time >= from && timed.time < _cycleTime) Emit(timed.count);
    }

    float emittingFor = loop ? seconds : std::min(seconds, duration - from);
    if (rate > 0 && emittingFor > 0) _owed = std::min<float>(_owed + rate * emittingFor, MAX_PARTICLES);
    // Fractions carry over: at a rate of 10 and steps of 1/30, one particle is due every third
    // step. The small addition stops a sum like 0.9999 from coming a step late.
    int due = ToInt(_owed + 1e-3f);
    _owed -= due;
    Emit(due);

    if (_cycleTime < duration) return;
    // The overshoot is dropped, since the next cycle must start at exactly 0 to emit its burst.
    _cycleTime = 0;
    _emitting = loop;
}

void ParticleEmitter::DrawParticles(Painter& painter, const Affine& toWorld, Color tint) const {
    for (const Particle& particle : _particles) {
        float progress = particle.age / particle.lifetime;
        // The cube keeps the pull weak at first: halfway through its life a particle is an eighth
        // of the way to the attractor.
        Vec2 position =
            _attractor ? Lerp(particle.position, *_attractor, progress * progress * progress) : particle.position;
        Color paint = color * particle.color * tint;
        // With a fade of 0.4, a particle at 0.8 of its life has half its alpha.
        if (fade > 0) paint.a *= Clamp01((1 - progress) / fade);

        Vec2 shape = particle.sprite ? particle.sprite.Size() : Vec2{1, 1};
        float scale = particle.scale * Lerp(1, endScale, progress) * Lerp(0.4f, 1, progress / GROWTH);
        // A sprite of 40x20 at size 0.1 becomes 0.1x0.05, before the particle's own scale.
        shape = shape * scale * (size > 0 ? size / std::max(shape.x, shape.y) : _unitsPerPixel);
        Rect rect = Rect::Between(-shape / 2, shape / 2);
        Affine place = toWorld * Affine::From(position, particle.spin * particle.age, {1, 1});
        if (particle.sprite) {
            painter.DrawSprite(particle.sprite, rect, place, {.color = paint, .additive = additive});
        } else {
            // A radius as large as the whole width is cut to half by DrawShape, which makes a
            // disc.
            painter.DrawShape(rect, place, {.color = paint, .radius = shape.x});
        }
    }
}

} // namespace zt
