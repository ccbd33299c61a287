#pragma once

#include <optional>
#include <vector>

#include "base/Color.h"
#include "base/Random.h"
#include "engine/render/Sprite.h"

namespace zt {

class Fields;
class Painter;

// The simulation that particles in the world and on canvases share. It runs in its object's local space and units.
class ParticleEmitter {
public:
    static constexpr int MAX_PARTICLES = 1000;

    void DescribeEmission(Fields& fields);

    // Starts a cycle from its beginning; particles that are under way fly on.
    void Play();
    // Stops emitting.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    // Emits at once, playing or not.
    void Emit(int count);
    void AddBurst(float time, int count) { _bursts.push_back({time, count}); }
    void ClearBursts();
    // Runs ahead, as if so much time had passed.
    void Simulate(float seconds);
    void SetSprite(Sprite sprite) { sprites.assign(1, sprite); }

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // With an attractor, particles curve towards it and reach it as their life ends.
    void Step(float seconds, std::optional<Vec2> attractor = {});
    void DrawParticles(Painter& painter, const Affine& toWorld, Color tint) const;
    void Seed(uint64_t seed) { _random = Random(seed); }

    // Each particle takes one at random; with none it is a dot.
    std::vector<Sprite> sprites;
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    // Per second.
    float rate = 0;
    // Emitted at the start of each cycle.
    int burst = 0;
    int maxParticles = 300;

    float lifetime = 1;
    float speed = 1;
    // The longer side; 0 is the sprite's own size.
    float size = 0.1f;
    // Lifetime, speed and size each differ by up to this share.
    float variation = 0.25f;
    // In degrees: 90 is up, and a spread of 360 is every way.
    float direction = 90;
    float spread = 30;
    // The box, centred on the object, that particles start in.
    Vec2 area;
    // Added to the motion of every particle, old ones too.
    Vec2 velocity;
    // Downwards, per second squared.
    float gravity = 0;
    // The share of its speed that a particle loses in a second, compounded.
    float drag = 0;
    // Up to so many degrees a second, either way.
    float spin = 0;
    float endScale = 1;
    // The last share of its life, over which a particle fades out.
    float fade = 0.4f;
    Color color;
    // Each particle takes one at random, on top of `color`.
    std::vector<Color> colors;
    bool additive = false;

protected:
    // Local units per pixel of a sprite at its own size.
    float _unitsPerPixel = 1;

private:
    struct Burst {
        float time;
        int count;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Sprite sprite;
        Color color;
        float age, lifetime, scale, spin;
    };

    void AdvanceCycle(float seconds);
    float Vary(float value) { return value * (1 + variation * _random.Range(-1.f, 1.f)); }

    std::vector<Burst> _bursts;
    std::vector<Particle> _particles;
    std::optional<Vec2> _attractor;
    Random _random{1};
    bool _emitting = false;
    float _cycleTime = 0;
    float _owed = 0;
};

} // namespace zt
