#pragma once

#include <string_view>

#include "platform/Service.h"

namespace zt {

ZT_ENUM(ServiceBehavior, Succeed, Refuse, Late, Silent);

// From "succeed", "refuse", "late" or "silent"; anything else throws.
ServiceBehavior ParseServiceBehavior(std::string_view name);

struct ServiceCall {
    std::string Operation; // the name of the interface's function
    std::string Subject;   // the event, key, product or unit that it was about
    EventParameters Parameters;
};

// The line between the game and one local service: it decides whether and when requests are answered, and remembers
// what came through.
class ServiceLine : public Object {
public:
    using Action = std::function<void()>;

    explicit ServiceLine(std::string name) : _name(std::move(name)) {}

    // Applies to the requests made from now on.
    ServiceBehavior Behavior = ServiceBehavior::Succeed;
    // How late a late answer is: by default, beyond the ten seconds that the game waits.
    float LateSeconds = 12;

    const std::string& Name() const { return _name; }
    ServiceError Refusal() const { return ServiceError::Unavailable(_name); }

    // The most recent calls, oldest first.
    const std::vector<ServiceCall>& Calls() const { return _calls; }
    // How many of them were that operation, about that subject if one is given.
    int Count(std::string_view operation, std::string_view subject = {}) const;

    void Record(ServiceCall call);
    // Records the call, then runs one of the two actions in a later frame, or neither, as the behaviour says.
    void Request(ServiceCall call, Action succeed, Action refuse);
    // Runs the action in a later frame, whatever the behaviour.
    void Later(Action action, float seconds = 0);

private:
    std::string _name;
    std::vector<ServiceCall> _calls;
};

} // namespace zt
