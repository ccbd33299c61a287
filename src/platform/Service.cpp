/*
 * Builds the error that stands for a refusal, and puts errors into text without the parts that are
 * not set.
 */
#include "platform/Service.h"

namespace zt {

ServiceError ServiceError::Unavailable(const std::string& service) {
    return {1, "ServiceUnavailable", 503, fmt::format("The {} service is unavailable.", service)};
}

std::string ServiceError::ToString() const {
    if (CodeName.empty()) return Message;
    // With a status, the refusal of "cloud" reads "ServiceUnavailable (503): The cloud service is
    // unavailable."
    if (HttpStatus == 0) return fmt::format("{}: {}", CodeName, Message);
    return fmt::format("{} ({}): {}", CodeName, HttpStatus, Message);
}

} // namespace zt
