/*
 * Hashes the experiment, user and version into one of 10,000 buckets and compares it with the
 * percentage, so the same three texts always give the same bucket.
 */
#include "game/core/CohortControl.h"

#include "game/saves/cloud/CloudManager.h"
#include "platform/Sha256.h"

namespace zt {

bool CohortControl::IsInCohort(const std::string& userId, const std::string& experimentId, double percent,
                               const std::string& version) {
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    // Each bucket is a hundredth of a percent: 12.5 percent admits buckets 0 to 1249. Raising the
    // percentage keeps those already admitted.
    return StableBucket(experimentId + "|" + userId + "|" + version) < RoundToInt(percent * 100);
}

Task<bool> CohortControl::IsInCohortAsync(std::string experimentId, double percent, std::string version) {
    std::string userId = co_await CloudManager::Instance()->GetUserIDAsync();
    co_return IsInCohort(userId, experimentId, percent, version);
}

int CohortControl::StableBucket(std::string_view text) {
    auto digest = Sha256(text);
    uint32_t littleEndian = 0;
    // Assembled byte by byte, so the bucket doesn't depend on the machine's byte order.
    for (int i = 3; i >= 0; --i) littleEndian = littleEndian << 8 | digest[i];
    return static_cast<int>(littleEndian % 10'000);
}

} // namespace zt
