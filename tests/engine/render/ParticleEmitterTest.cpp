/*
 * Checks how many particles an emitter holds after simulated time, and that rates and counts
 * without sense stay bounded.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"

namespace zt {
namespace {

TEST(ParticleEmitterTest, EmitsItsRateAndBurstsForItsDurationThenDiesOut) {
    ParticleEmitter emitter;
    emitter.loop = false;
    emitter.duration = 0.5f;
    emitter.rate = 20;
    emitter.lifetime = 2;
    emitter.AddBurst(0, 3);
    emitter.Play();
    EXPECT_TRUE(emitter.IsEmitting());
    emitter.Simulate(1);
    // 20 a second for 0.5 seconds make 10, plus the burst of 3; at 1 second none has reached its
    // lifetime of 2.
    EXPECT_EQ(emitter.ParticleCount(), 13);
    EXPECT_FALSE(emitter.IsEmitting());
    emitter.Simulate(3);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitterTest, AbsurdAmountsAreCappedAndLeaveNoDebt) {
    ParticleEmitter emitter;
    emitter.Play();
    for (float rate : {NAN, INFINITY}) {
        emitter.rate = rate;
        emitter.Simulate(0.1f);
    }
    emitter.Emit(2'000'000'000);
    EXPECT_EQ(emitter.ParticleCount(), emitter.maxParticles);
    emitter.rate = 0;
    // Particles still owed from the infinite rate would appear here.
    emitter.Simulate(2);
    EXPECT_EQ(emitter.ParticleCount(), 0);
}

} // namespace
} // namespace zt
