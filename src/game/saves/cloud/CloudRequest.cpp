/*
 * Gates cloud requests on the player's consent and waits, up to a deadline, for answers that
 * arrive through callbacks.
 */
#include "game/saves/cloud/CloudRequest.h"

#include "game/saves/cloud/CloudManager.h"

namespace zt {

std::optional<ServiceError> CloudRequest::ConsentRefusal() {
    Ref<CloudManager> cloud = CloudManager::Instance();
    if (cloud && cloud->HasConsent()) return {};
    return ServiceError{.CodeName = "NoConsent", .Message = "Cloud saves are off in your privacy choices"};
}

Task<bool> CloudRequest::Poll(std::function<bool()> isAnswered) {
    double deadline = Time::UnscaledElapsed() + TIMEOUT_SECONDS;
    while (!isAnswered()) {
        // The answer is tested before the clock, so one that lands during the last wait still
        // counts.
        if (Time::UnscaledElapsed() >= deadline) co_return false;
        co_await UnscaledSeconds(0.1);
        co_await NextFrame();
    }
    co_return true;
}

} // namespace zt
