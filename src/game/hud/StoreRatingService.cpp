/*
 * Runs one store review flow at a time, as a routine that first requests a review and then
 * launches it with what the request gave. Callbacks complete the values that the routine awaits.
 * An error code ends the flow quietly, while a thrown error is reported with the step it came
 * from.
 */
#include "game/hud/StoreRatingService.h"

#include "game/core/ZTLogger.h"
#include "platform/Platform.h"
#include "platform/Review.h"

namespace zt {

void StoreRatingService::TryPromptStoreRating() {
    Log::Info("Attempting store rating process");
    if (!_androidFlowRunning.IsRunning()) _androidFlowRunning = StartRoutine(RunReviewFlow());
}

Task<> StoreRatingService::RunReviewFlow() {
    // The step that a failure is reported for.
    const char* where = "ReviewManager_ctor";
    try {
        IReview& reviewManager = Platform::Get().Review();

        where = "RequestReviewFlow";
        Completion<std::optional<ReviewInfo>> request;
        reviewManager.RequestReviewFlow(this, [request](ReviewErrorCode error, std::optional<ReviewInfo> info) {
            // An error still completes the request, with an empty value; otherwise the flow would
            // wait on and block later attempts.
            request.SetResult(error == ReviewErrorCode::NoError ? info : std::nullopt);
        });
        where = "Request.GetResult";
        std::optional<ReviewInfo> info = co_await request;
        if (!info) co_return;

        where = "LaunchReviewFlow";
        Completion<> launch;
        reviewManager.LaunchReviewFlow(this, *info, [launch](ReviewErrorCode) { launch.SetResult(); });
        co_await launch;
    } catch (...) {
        ReportNonFatal(where, Error::Current());
    }
}

void StoreRatingService::ReportNonFatal(const std::string& where, const Error& error) {
    // An error thrown by the logger becomes a warning, so it does not escape from the caller's own
    // handler.
    try {
        ZTLogger::LogNonFatalException("StoreRatingService." + where, error);
    } catch (...) {
        Log::Warning("StoreRatingService." + where + ": " + error.Message());
    }
}

} // namespace zt
