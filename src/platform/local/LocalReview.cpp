/*
 * Asks the player for a review in two steps: a request issues a token, and launching spends it.
 * Once a review is stored in Preferences, later launches succeed without asking.
 */
#include "platform/local/LocalReview.h"

#include "engine/storage/Preferences.h"

namespace zt {
namespace {

constexpr char REVIEWED_KEY[] = "platform.reviewed";

} // namespace

void LocalReview::RequestReviewFlow(const Object* owner, Reply<ReviewErrorCode, std::optional<ReviewInfo>> done) {
    done = WhileAlive(owner, done);
    _line.Request(
        {"RequestReviewFlow"},
        [=, this] { done(ReviewErrorCode::NoError, ReviewInfo{_validTokens.emplace_back(++_issuedTokens)}); },
        [=] { done(ReviewErrorCode::RequestFailed, {}); });
}

void LocalReview::LaunchReviewFlow(const Object* owner, ReviewInfo info, Reply<ReviewErrorCode> done) {
    done = WhileAlive(owner, done);
    auto launch = [=, this] {
        // Erasing makes a token good for one launch; an unknown or used one fails.
        if (std::erase(_validTokens, info.Token) == 0) return done(ReviewErrorCode::LaunchFailed);
        if (Preferences::HasKey(REVIEWED_KEY)) return done(ReviewErrorCode::NoError);
        Ask({SheetKind::Review}, [=, this](bool reviewed) {
            if (reviewed) {
                Preferences::SetInt(REVIEWED_KEY, 1);
                Remember();
            }
            // Declining is also NoError but stores nothing, so a later launch asks again.
            done(ReviewErrorCode::NoError);
        });
    };
    _line.Request({"LaunchReviewFlow"}, launch, [=] { done(ReviewErrorCode::LaunchFailed); });
}

} // namespace zt
