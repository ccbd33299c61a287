#pragma once

#include "platform/Review.h"
#include "platform/local/LocalService.h"

namespace zt {

// Asks for a thumbs-up, and no more once it has had one.
class LocalReview : public IReview, LocalService {
public:
    explicit LocalReview(LocalContext& context) : LocalService(context, "review") {}

    void RequestReviewFlow(const Object* owner, Reply<ReviewErrorCode, std::optional<ReviewInfo>> done) override;
    void LaunchReviewFlow(const Object* owner, ReviewInfo info, Reply<ReviewErrorCode> done) override;

private:
    int _issuedTokens = 0;
    std::vector<int> _validTokens;
};

} // namespace zt
