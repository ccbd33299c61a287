/*
 * Checks how an event treats its listeners: which arguments they receive, how their owner's end
 * removes them, and what happens when they change, raise or destroy the event from inside a call.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/Event.h"

namespace zt {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    // Adds 100 so that it stands apart from Add: raising 5 with both subscribed gives 105.
    void Bump() { total += 100; }
    int total = 0;
};

TEST(Event, ListenersTakeAllArgumentsOrNoneAndEndWithTheirOwner) {
    Event<int> event;
    auto counter = std::make_unique<Counter>();
    event.Subscribe(counter.get(), &Counter::Add);
    event.Subscribe(counter.get(), &Counter::Bump);
    event.Raise(5);
    EXPECT_EQ(counter->total, 105);
    // The owner's end must remove both subscriptions without any call to Unsubscribe.
    counter.reset();
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(5);
}

TEST(Event, SurvivesChangesAndNestedRaisingDuringDispatch) {
    Event<int> event;
    Object owner, leaver;
    std::string calls;
    event.Subscribe(&owner, [&](int depth) {
        calls += "a";
        if (depth > 0) return;
        event.Unsubscribe(&leaver);
        event.Subscribe(&owner, [&] { calls += "n"; });
        event.Raise(1);
    });
    event.Subscribe(&leaver, [&] { calls += "x"; });
    event.Subscribe(&owner, [&] { calls += "b"; });
    event.Raise(0);
    event.Raise(ListenerOrder::NewestFirst, 1);
    // The outer call writes a, its nested raise writes abn, and the outer one ends with b: it
    // skips the removed x and the n added during it. Newest first then gives nba.
    EXPECT_EQ(calls, "aabnbnba");
}

TEST(Event, MayBeDestroyedByItsListener) {
    auto event = std::make_unique<Event<>>();
    Counter counter;
    event->Subscribe(&counter, [&] {
        event.reset();
        // The listener still uses its capture after destroying the event, so the callable must
        // outlive the event.
        counter.Bump();
    });
    event->Raise();
    EXPECT_EQ(counter.total, 100);
}

TEST(Event, WhatAListenerCapturedMayUseTheEventAsItIsDestroyed) {
    auto event = std::make_unique<Event<>>();
    const Event<>& raw = *event;
    Counter counter;
    Object leaver;
    auto subscribeWithFarewell = [&](std::function<void()> farewell) {
        // A shared_ptr runs its deleter even for a null pointer, so the farewell runs when the
        // last copy of the listener is destroyed.
        raw.Subscribe(&leaver, [guard = std::shared_ptr<void>(nullptr, [farewell](void*) { farewell(); })] {});
    };
    subscribeWithFarewell([&] {
        raw.Raise();
        for (int i = 0; i < 8; ++i) raw.Subscribe(&counter, &Counter::Bump);
    });
    raw.Subscribe(&counter, &Counter::Bump);
    raw.Unsubscribe(&leaver);
    // The farewell's raise reaches the one Bump before eight more are added; the next raise then
    // calls nine, making 1000.
    EXPECT_EQ(counter.total, 100);
    raw.Raise();
    EXPECT_EQ(counter.total, 1000);

    // A raise from within the event's destruction must reach no listener, so the total stays at
    // 1000.
    subscribeWithFarewell([&] { raw.Raise(); });
    event.reset();
    EXPECT_EQ(counter.total, 1000);
}

TEST(Event, AListenersErrorReachesTheRaiser) {
    Event<> event;
    Counter counter;
    SubscriptionId failing = event.Subscribe(&counter, [] { throw Error("broken"); });
    event.Subscribe(&counter, &Counter::Bump);
    EXPECT_THROW(event.Raise(), Error);
    event.Unsubscribe(failing);
    event.Raise();
    // Only the second raise counts, as the error ended the first before Bump.
    EXPECT_EQ(counter.total, 100);
}

} // namespace
} // namespace zt
