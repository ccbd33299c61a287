/*
 * Builds the sentence that tells the player what is unsaved, why, and when the next try comes,
 * with the reason chosen by Files::TroubleOf.
 */
#include "game/saves/SaveTrouble.h"

#include "base/Format.h"
#include "engine/storage/Files.h"

namespace zt {
namespace {

const char* ReasonOf(const Error& error) {
    switch (Files::TroubleOf(error)) {
    case Files::Trouble::DiskFull: return "the disk is full";
    case Files::Trouble::NotWritable: return "the data folder can't be written to";
    // Leaves the switch for the general reason below, which names no cause.
    case Files::Trouble::Other: break;
    }
    return "the disk refused to write it";
}

} // namespace

std::string DescribeSaveTrouble(const Error& error, const std::string& unsaved, float retrySeconds) {
    return Format("{0} isn't saved: {1}. Keep playing; the game tries again every {2} seconds.",
                  unsaved.empty() ? "Your progress" : unsaved, ReasonOf(error), retrySeconds);
}

} // namespace zt
