#pragma once

#include "platform/Service.h"

namespace zt {

ZT_ENUM(ReviewErrorCode, NoError, RequestFailed, LaunchFailed);

// Permission to launch the prompt once.
struct ReviewInfo {
    int Token = 0;
};

// The store's review prompt. The store decides whether it really appears, and never tells the game.
class IReview {
public:
    virtual ~IReview() = default;

    virtual void RequestReviewFlow(const Object* owner, Reply<ReviewErrorCode, std::optional<ReviewInfo>> done) = 0;
    virtual void LaunchReviewFlow(const Object* owner, ReviewInfo info, Reply<ReviewErrorCode> done) = 0;
};

} // namespace zt
