/*
 * Keeps an event's listeners in a heap block that is made on the first subscription and can
 * outlive the event. Unsubscribing only empties an entry's owner; Tidy drops the entries whose
 * owner is gone once no Dispatch is running. Nested raises are counted, and the last to end tidies
 * the list or deletes it if its event has been destroyed.
 */
#include "base/Event.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zt {

struct EventBase::Listeners {
    struct Entry {
        SubscriptionId id;
        Lifetime owner; // emptied on unsubscribing
        std::unique_ptr<Listener> call;
    };

    // Entries only move, and the list only goes, while nobody is walking it.
    void Tidy() {
        if (dispatching > 0) return;
        // Nothing may touch the list after this.
        if (orphaned) return delete this;
        // Destroyed last, with the list in order: what a listener has captured may use or destroy the event as it goes.
        std::vector<std::unique_ptr<Listener>> ended;
        for (Entry& entry : entries) {
            if (!entry.owner.IsAlive()) ended.push_back(std::move(entry.call));
        }
        // Moving the call out left a null pointer, which marks the entries to erase.
        if (!ended.empty()) std::erase_if(entries, [](const Entry& entry) { return !entry.call; });
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Entry& entry : entries) {
            if (matches(entry)) entry.owner = {};
        }
        Tidy();
    }

    std::vector<Entry> entries;
    int dispatching = 0;
    bool orphaned = false;
};

EventBase::EventBase(EventBase&& other) noexcept : _listeners(std::exchange(other._listeners, nullptr)) {}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
    // The former listeners pass to the other event and end with it.
    std::swap(_listeners, other._listeners);
    return *this;
}

EventBase::~EventBase() {
    // Let go first, and again if a dying listener has subscribed another.
    while (Listeners* listeners = std::exchange(_listeners, nullptr)) {
        listeners->orphaned = true;
        // During a raise this does nothing, and the outermost Walk deletes the list instead.
        listeners->Tidy();
    }
}

SubscriptionId EventBase::Add(const Object* owner, Listener listener) const {
    static SubscriptionId lastId = 0;
    if (!owner) ThrowNullReference();
    if (!_listeners) _listeners = new Listeners;
    SubscriptionId id = ++lastId;
    _listeners->entries.push_back({id, owner->GetLifetime(), std::make_unique<Listener>(std::move(listener))});
    // Sweeps out dead owners only when the vector is full, before it would have to grow. It comes
    // last because a dying listener may destroy the event; only the local id is used afterwards.
    if (_listeners->entries.size() == _listeners->entries.capacity()) _listeners->Tidy();
    return id;
}

SubscriptionId EventBase::SubscribePlain(const Object* owner, std::function<void()> listener) const {
    return Add(owner, [listener = std::move(listener)](const void* const*) { listener(); });
}

void EventBase::Unsubscribe(const Object* owner) const {
    if (_listeners && owner) _listeners->RemoveIf([&](auto& entry) { return entry.owner == owner->GetLifetime(); });
}

void EventBase::UnsubscribeFirst(const Object* owner) const {
    if (!_listeners || !owner) return;
    bool found = false;
    // Stops matching after the first hit, so later subscriptions of the owner stay.
    _listeners->RemoveIf([&](auto& entry) { return !found && (found = entry.owner == owner->GetLifetime()); });
}

void EventBase::Unsubscribe(SubscriptionId id) const {
    if (_listeners) _listeners->RemoveIf([&](auto& entry) { return entry.id == id; });
}

void EventBase::Clear() {
    if (_listeners) _listeners->RemoveIf([](auto&) { return true; });
}

bool EventBase::HasSubscribers() const {
    return _listeners && std::ranges::any_of(_listeners->entries, [](auto& entry) { return entry.owner.IsAlive(); });
}

void EventBase::Dispatch(const void* const* arguments, ListenerOrder order) const {
    if (!_listeners) return;
    // Refers to the list, not the event, which a listener may destroy. Its destructor also
    // restores the count when a listener throws.
    struct Walk {
        Listeners& list;
        explicit Walk(Listeners& listeners) : list(listeners) { ++list.dispatching; }
        ~Walk() {
            --list.dispatching;
            list.Tidy();
        }
    } walk(*_listeners);

    // Taken once, so listeners added meanwhile wait. Indexes stay valid because nothing is erased
    // during a walk.
    size_t count = walk.list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        auto& entry = walk.list.entries[order == ListenerOrder::OldestFirst ? i : count - 1 - i];
        // The call may add entries and so move them in memory; the function itself stays put on
        // the heap, and entry is not used again.
        if (entry.owner.IsAlive()) (*entry.call)(arguments);
    }
}

} // namespace zt
