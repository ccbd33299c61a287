/*
 * Finds out by a HEAD request whether a URL answers, polling through the service line until there
 * is a result.
 */
#include "platform/local/LocalNetwork.h"

#include "platform/local/HeadRequest.h"

namespace zt {

void LocalNetwork::Head(const Object* owner, const std::string& url, int timeoutSeconds, Reply<bool> done) {
    done = WhileAlive(owner, done);
    auto fail = [=] { done(false); };
    // With a timeout of 5 and a delay of 5 or more, the caller hears false after 5 seconds and no
    // request is sent.
    bool tooLate = _line.Behavior == ServiceBehavior::Late && _line.LateSeconds >= float(timeoutSeconds);
    if (tooLate || _line.Behavior == ServiceBehavior::Silent) {
        _line.Record({"Head", url});
        return _line.Later(fail, float(timeoutSeconds));
    }
    auto send = [=, this] {
        if (url.empty()) return done(true);
        Follow(std::make_shared<HeadRequest>(url, timeoutSeconds), done);
    };
    _line.Request({"Head", url}, send, fail);
}

void LocalNetwork::Follow(const std::shared_ptr<HeadRequest>& request, const Reply<bool>& done) {
    if (auto succeeded = request->Poll()) return done(*succeeded);
    // Queues the next poll instead of looping. The captured pointer keeps the request alive, since
    // destroying it abandons it.
    _line.Later([=, this] { Follow(request, done); });
}

} // namespace zt
