#pragma once

#include "game/saves/cloud/CloudResults.h"

// What the requests to the cloud service share.
namespace zt::CloudRequest {

inline constexpr int TIMEOUT_SECONDS = 10;

// The answer that a request gets in the service's place while the player has not consented to the cloud.
std::optional<ServiceError> ConsentRefusal();

// Looks at the answer every 100 ms and a frame. False once the time is up.
Task<bool> Poll(std::function<bool()> isAnswered);

} // namespace zt::CloudRequest
