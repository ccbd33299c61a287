/*
 * Sorts the device into a low, middle or high tier by adding up points for its hardware. GetTier
 * returns the stored tier if there is one; otherwise it scores the device and stores the result.
 */
#include "game/core/DeviceTierDetector.h"

#include "engine/Prelude.h"
#include "engine/storage/Preferences.h"
#include "game/core/ZTLogger.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace zt {
namespace {

struct Step {
    int from;
    int points;
};

// The points of the first step that the value reaches.
int Points(int value, std::initializer_list<Step> steps, int otherwise = 0) {
    // The first match wins, so the steps must run from the highest threshold to the lowest.
    const Step* reached = FindIf(steps, [&](const Step& step) { return value >= step.from; });
    return reached ? reached->points : otherwise;
}

int MediaPerformancePoints() {
    try {
        return Points(Platform::Get().Android().MediaPerformanceClass(), {{14, 3}, {13, 2}, {12, 1}});
    } catch (...) {
        // A device whose class can't be read simply gets no points, and the rest of the score
        // still counts.
        return 0;
    }
}

// A frequency or a graphics memory of 0 is unreported, and counts for nothing.
int Score(const DeviceDescription& device) {
    // With 3000 MB of memory (1), 6 cores (1), shader level 35 (1), instancing (1) and nothing
    // from the rest, the score is 4: the middle tier.
    int score = Points(device.SystemMemoryMB, {{6000, 3}, {4000, 2}, {3000, 1}}, -1);
    score += Points(device.ProcessorCount, {{8, 2}, {6, 1}});
    score += Points(device.ProcessorFrequencyMHz, {{2200, 1}, {1600, 0}, {1, -1}});
    score += Points(device.GraphicsShaderLevel, {{45, 2}, {35, 1}}, -1);
    score += Points(device.GraphicsMemoryMB, {{1500, 1}, {700, 0}, {1, -1}});
    score += Points(device.MaxTextureSize, {{8192, 1}, {4096, 0}}, -1);
    return score + device.SupportsInstancing + MediaPerformancePoints();
}

} // namespace

DeviceTier DeviceTierDetector::GetTier() {
    try {
        // A stored tier is never scored again, so new thresholds reach only devices without one.
        if (Preferences::HasKey(CacheKey)) {
            auto cached = static_cast<DeviceTier>(Preferences::GetInt(CacheKey));
            Log::Info(Format("Device cached tier: {0}", cached));
            return cached;
        }
        int score = Score(Platform::Get().Device().Describe());
        DeviceTier tier = score >= 6 ? DeviceTier::High : score >= 3 ? DeviceTier::Mid : DeviceTier::Low;
        Log::Info(Format("Device tier: {0}, score: {1}", tier, score));
        Preferences::SetInt(CacheKey, static_cast<int>(tier));
        return tier;
    } catch (...) {
        ZTLogger::LogNonFatalException("While trying to get device tier.", Error::Current());
        // This fallback isn't stored, so the next call tries again.
        return DeviceTier::High;
    }
}

} // namespace zt
