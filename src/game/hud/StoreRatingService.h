#pragma once

#include "game/core/Singleton.h"

namespace zt {

// Asks the store for its review prompt. The player never sees a failure.
class StoreRatingService : public Singleton<StoreRatingService> {
public:
    // Nothing while a flow is under way.
    void TryPromptStoreRating();

private:
    Task<> RunReviewFlow();
    static void ReportNonFatal(const std::string& where, const Error& error);

    Routine _androidFlowRunning;
};

} // namespace zt
