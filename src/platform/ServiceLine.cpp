/*
 * Keeps a bounded record of the calls to one service and schedules their answers. Request records
 * first and then picks an action by the behaviour of that moment, so changing Behavior later does
 * not alter an answer already under way.
 */
#include "platform/ServiceLine.h"

#include "base/Algorithms.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "engine/async/Routine.h"

namespace zt {
namespace {

constexpr size_t REMEMBERED_CALLS = 500;

// The action is taken by value so that it lives in the coroutine's frame during the wait; a
// reference would dangle once Later has returned.
Task<> RunAfter(float seconds, ServiceLine::Action action) {
    co_await UnscaledSeconds(seconds);
    action();
}

} // namespace

ServiceBehavior ParseServiceBehavior(std::string_view name) {
    for (auto behavior : EnumValues<ServiceBehavior>()) {
        if (EqualsIgnoreCase(EnumName(behavior), name)) return behavior;
    }
    throw Error(ErrorKind::Argument, fmt::format("\"{}\" is not succeed, refuse, late or silent", name));
}

int ServiceLine::Count(std::string_view operation, std::string_view subject) const {
    return CountIf(_calls, [&](const ServiceCall& call) {
        return call.Operation == operation && (subject.empty() || call.Subject == subject);
    });
}

void ServiceLine::Record(ServiceCall call) {
    // At the limit the oldest call makes room, so Count covers at most the last 500 calls.
    if (_calls.size() == REMEMBERED_CALLS) _calls.erase(_calls.begin());
    _calls.push_back(std::move(call));
}

void ServiceLine::Request(ServiceCall call, Action succeed, Action refuse) {
    Record(std::move(call));
    switch (Behavior) {
    case ServiceBehavior::Succeed: return Later(std::move(succeed));
    case ServiceBehavior::Refuse: return Later(std::move(refuse));
    case ServiceBehavior::Late: return Later(std::move(succeed), LateSeconds);
    // Neither action runs, yet the call has been recorded and still counts.
    case ServiceBehavior::Silent: return;
    }
}

void ServiceLine::Later(Action action, float seconds) { Routine::Start(this, RunAfter(seconds, std::move(action))); }

} // namespace zt
