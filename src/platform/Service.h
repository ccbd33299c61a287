#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/Enum.h"
#include "base/Object.h"

// What all platform services share. Their answers come on the main thread, in a later frame than the request. A request
// names an owner, and its answer is dropped if that owner is gone by then; with no owner it is always delivered.

namespace zt {

struct ServiceError {
    int Code = 0;
    std::string CodeName;
    int HttpStatus = 0;
    std::string Message;

    // What a service answers when it cannot be reached or turns a request down.
    static ServiceError Unavailable(const std::string& service);
    // The name, the status and the message in one text.
    std::string ToString() const;
};

struct EventParameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;

    bool operator==(const EventParameter&) const = default;
};
using EventParameters = std::vector<EventParameter>;

template <class... Args>
using Reply = std::function<void(const Args&...)>;
using ErrorReply = Reply<ServiceError>;

// The same reply, but one that does nothing if it is empty or its owner is gone.
template <class... Args>
std::function<void(Args...)> WhileAlive(const Object* owner, std::function<void(Args...)> reply) {
    return [owned = owner != nullptr, weak = Ref(owner), reply = std::move(reply)](Args... args) {
        if (reply && (!owned || weak)) reply(args...);
    };
}

} // namespace zt
