#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "base/Object.h"

namespace zt {

using SubscriptionId = uint64_t;

enum class ListenerOrder { OldestFirst, NewestFirst };

// What every event shares, whatever its arguments. Listeners may subscribe, unsubscribe, raise the event again or
// destroy it while it is being raised: new ones wait for the next time, removed ones are not called.
class EventBase {
public:
    EventBase() = default;
    // Listeners belong to one event and are never copied.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase(EventBase&&) noexcept;
    EventBase& operator=(EventBase&&) noexcept;
    ~EventBase();

    // Ends every subscription of that owner.
    void Unsubscribe(const Object* owner) const;
    // Ends the oldest subscription of that owner that still runs.
    void UnsubscribeFirst(const Object* owner) const;
    void Unsubscribe(SubscriptionId id) const;
    void Clear();
    bool HasSubscribers() const;

    // For listeners that need none of the arguments.
    SubscriptionId SubscribePlain(const Object* owner, std::function<void()> listener) const;

protected:
    using Listener = std::function<void(const void* const* arguments)>;
    SubscriptionId Add(const Object* owner, Listener listener) const;
    void Dispatch(const void* const* arguments, ListenerOrder order) const;

private:
    struct Listeners;
    mutable Listeners* _listeners = nullptr;
};

// A subscription ends with its owner. A listener takes all of the event's arguments or none of them, and its error
// passes to whoever raised the event.
template <class... Args>
class Event : public EventBase {
public:
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    SubscriptionId Subscribe(const Object* owner, F listener) const {
        return Add(owner, [listener](const void* const* arguments) mutable {
            Call(listener, arguments, std::index_sequence_for<Args...>());
        });
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(Owner* owner, Method method) const {
        if constexpr (std::is_invocable_v<Method, Owner*>) {
            return Subscribe(owner, [owner, method] { return (owner->*method)(); });
        } else {
            return Subscribe(owner, [owner, method](const Args&... args) { return (owner->*method)(args...); });
        }
    }

    void Raise(const Args&... args) const { Raise(ListenerOrder::OldestFirst, args...); }
    void Raise(ListenerOrder order, const Args&... args) const {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        Dispatch(arguments, order);
    }

private:
    template <class F, size_t... I>
    static void Call(F& listener, [[maybe_unused]] const void* const* arguments, std::index_sequence<I...>) {
        if constexpr (std::is_invocable_v<F&>) {
            listener();
        } else {
            listener(*static_cast<const std::remove_reference_t<Args>*>(arguments[I])...);
        }
    }
};

} // namespace zt
