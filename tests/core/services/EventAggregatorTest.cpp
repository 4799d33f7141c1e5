/*
 * Checks how events reach their handlers through an EventAggregator: in which order, how often,
 * with which event object, and what happens when handlers change the registrations, stop the event
 * or throw in the middle of a trigger. Named handlers append to a log, so most tests register a
 * few, trigger once or twice and compare the log. Within a priority group the newest registration
 * runs first, so the expected lists read in reverse order of registration. Handlers are matched by
 * the object they are bound to.
 */
#include "core/services/EventAggregator.h"
#include "core/services/GlobalEventAggregator.h"
#include "tests/base/runtime/Mortal.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::EventAggregator;
using quarnis::EventHandler;
using quarnis::HandlerPriority;
using quarnis::IEvent;
using quarnis::IValueEvent;

struct Ping : IEvent {
    int value = 0;
};
struct DerivedPing : Ping {};
// Marked as a value event, so each handler gets its own copy, unlike Ping, which is shared.
struct Tick : IValueEvent {
    int value = 0;
};

using Log = std::vector<std::string>;

// A named handler that records its calls and may run an extra action; its identity is its address.
template <class T>
struct Named {
    std::string name;
    Log* log;
    std::function<void(T&)> action;
    // Logs before the action, so a handler that throws still shows up in the log.
    void On(T& evt) {
        log->push_back(name);
        if (action) action(evt);
    }
    EventHandler<T> Handler() { return EventHandler<T>::Bind(this, &Named::On); }
};

struct EventAggregatorTest : ::testing::Test {
    EventAggregator aggregator;
    Log log;
    // The names mean nothing to the aggregator: high goes first only where it is registered with
    // HandlerPriority::High.
    Named<Ping> a{"A", &log, {}}, b{"B", &log, {}}, c{"C", &log, {}}, high{"High", &log, {}};
};

TEST_F(EventAggregatorTest, NewestFirstWithinAGroupAndHighBeforeNormal) {
    aggregator.Register<Ping>(a.Handler());
    aggregator.Register<Ping>(b.Handler());
    aggregator.Register<Ping>(c.Handler());
    aggregator.Register<Ping>(high.Handler(), HandlerPriority::High);
    Ping evt;
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"High", "C", "B", "A"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 4);
}

TEST_F(EventAggregatorTest, HandlerUnregisteredByAnotherDuringATriggerIsNotCalledLater) {
    aggregator.Register<Ping>(a.Handler());
    aggregator.Register<Ping>(b.Handler());
    aggregator.Register<Ping>(c.Handler());
    c.action = [&](Ping&) {
        aggregator.Unregister<Ping>(a.Handler());
        // The count drops at once, though the trigger is still running; A, which would have come
        // last, is then skipped.
        EXPECT_EQ(aggregator.GetNumberOfHandlers(), 2);
    };
    Ping evt;
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"C", "B"}));
    log.clear();
    c.action = nullptr;
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"C", "B"}));
}

TEST_F(EventAggregatorTest, HandlerRegisteredDuringATriggerWaitsForTheNext) {
    aggregator.Register<Ping>(a.Handler());
    a.action = [&](Ping&) {
        // B becomes the newest and would go first, but it joins after the running trigger: A alone
        // now, then B, A.
        aggregator.Register<Ping>(b.Handler());
        a.action = nullptr;
    };
    Ping evt;
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"A"}));
    log.clear();
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"B", "A"}));
}

TEST_F(EventAggregatorTest, OnceRegistrationIsConsumedAloneAndDuplicatesNeedOneUnregisterEach) {
    aggregator.Register<Ping>(a.Handler());
    aggregator.RegisterOnce<Ping>(a.Handler());
    aggregator.Register<Ping>(a.Handler(), HandlerPriority::High);
    Ping evt;
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"A", "A", "A"}));
    // Three registrations of one handler gave three calls; only the once entry is used up, leaving
    // one High and one Normal.
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 2);
    log.clear();
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"A", "A"}));

    // One call removes one registration per group.
    aggregator.Register<Ping>(a.Handler());
    // At this point High holds one entry and Normal two. The first call takes one from each group,
    // leaving 1, and the second call takes that last one.
    aggregator.Unregister<Ping>(a.Handler());
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);
    aggregator.Unregister<Ping>(a.Handler());
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 0);
    log.clear();
    aggregator.Trigger(evt);
    EXPECT_TRUE(log.empty());
}

TEST_F(EventAggregatorTest, ValueEventsAreCopiedPerHandlerAndClassEventsShared) {
    std::vector<int> seen;
    Named<Tick> t1{"t1", &log, [&](Tick& e) {
                       seen.push_back(e.value);
                       e.value += 10;
                   }};
    Named<Tick> t2{"t2", &log, [&](Tick& e) {
                       seen.push_back(e.value);
                       e.value += 10;
                   }};
    aggregator.Register<Tick>(t1.Handler());
    aggregator.Register<Tick>(t2.Handler());
    Tick tick;
    tick.value = 1;
    aggregator.Trigger(tick);
    // Both handlers see 1 although each adds 10, and the caller's own tick stays at 1 as well.
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(tick.value, 1);

    a.action = [](Ping& e) { e.value += 10; };
    b.action = [](Ping& e) { e.value += 10; };
    aggregator.Register<Ping>(a.Handler());
    aggregator.Register<Ping>(b.Handler());
    Ping ping;
    aggregator.Trigger(ping);
    // Both handlers worked on this one object: 0 + 10 + 10.
    EXPECT_EQ(ping.value, 20);
}

TEST_F(EventAggregatorTest, TriggerUsesTheRunTimeTypeAndTriggerAsTheGivenOne) {
    Named<DerivedPing> derived{"Derived", &log, {}};
    aggregator.Register<Ping>(a.Handler());
    aggregator.Register<DerivedPing>(derived.Handler());
    DerivedPing evt;
    Ping& asBase = evt;
    // The reference is a Ping but the object is a DerivedPing, so only the derived registration is
    // called; a handler of the base type is not.
    aggregator.Trigger(asBase);
    EXPECT_EQ(log, (Log{"Derived"}));
    log.clear();
    aggregator.TriggerAs<Ping>(evt);
    EXPECT_EQ(log, (Log{"A"}));
}

TEST_F(EventAggregatorTest, FailureEndsTheTriggerUnlessExceptionsAreDelayed) {
    high.action = [](Ping&) { throw std::runtime_error("high failed"); };
    aggregator.Register<Ping>(high.Handler(), HandlerPriority::High);
    aggregator.Register<Ping>(a.Handler());
    Ping evt;
    EXPECT_THROW(aggregator.Trigger(evt), std::runtime_error);
    EXPECT_EQ(log, (Log{"High"}));

    log.clear();
    // Now the remaining handlers run first and the failure is thrown afterwards, which is why A
    // appears in the log this time.
    aggregator.DelayExceptionsOnTrigger = true;
    try {
        aggregator.Trigger(evt);
        ADD_FAILURE() << "the failure must reach the caller";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "high failed");
    }
    EXPECT_EQ(log, (Log{"High", "A"}));
}

TEST_F(EventAggregatorTest, FailingGroupStillRemovesWhatWasUnregisteredDuringIt) {
    b.action = [&](Ping&) {
        // B is newest and runs first. The removal of A must survive the throw that follows, or the
        // second trigger would still log A.
        aggregator.Unregister<Ping>(a.Handler());
        throw std::runtime_error("b failed");
    };
    aggregator.Register<Ping>(a.Handler());
    aggregator.Register<Ping>(b.Handler());
    Ping evt;
    EXPECT_THROW(aggregator.Trigger(evt), std::runtime_error);
    b.action = nullptr;
    log.clear();
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"B"}));
}

TEST_F(EventAggregatorTest, StopsEndTheirOwnTriggerOnly) {
    struct Case {
        const char* name;
        bool immediately;
        Log first;
    };
    // A plain stop lets the group finish, so B still runs while N in the next group does not; an
    // immediate stop ends the trigger after C.
    for (const Case& tc : {Case{"stop", false, {"High", "C", "B"}}, Case{"immediate", true, {"High", "C"}}}) {
        SCOPED_TRACE(tc.name);
        EventAggregator agg;
        log.clear();
        Named<Ping> h{"High", &log, {}}, hb{"B", &log, {}}, hc{"C", &log, {}}, n{"N", &log, {}};
        bool stop = true;
        hc.action = [&](Ping& e) {
            if (!stop) return;
            if (tc.immediately)
                agg.StopPropagationImmediately(e);
            else
                agg.StopPropagation(e);
        };
        // High group runs High, C, B (newest first); the Normal group holds N.
        agg.Register<Ping>(hb.Handler(), HandlerPriority::High);
        agg.Register<Ping>(hc.Handler(), HandlerPriority::High);
        agg.Register<Ping>(h.Handler(), HandlerPriority::High);
        agg.Register<Ping>(n.Handler());
        Ping evt;
        agg.Trigger(evt);
        EXPECT_EQ(log, tc.first);
        // A later trigger is not silenced by the earlier stop.
        stop = false;
        log.clear();
        // The same event object is triggered again, so a stop must not stick to the event or to
        // the aggregator.
        agg.Trigger(evt);
        EXPECT_EQ(log, (Log{"High", "C", "B", "N"}));
    }
}

TEST_F(EventAggregatorTest, NestedTriggerKeepsTheOuterStopAndNeverCallsAOnceHandlerTwice) {
    Named<Ping> once{"Once", &log, {}};
    int depth = 0;
    aggregator.RegisterOnce<Ping>(once.Handler());
    aggregator.Register<Ping>(a.Handler());
    aggregator.Register<Ping>(b.Handler(), HandlerPriority::High);
    // Order: High group B; Normal group A, Once (newest first: A, then Once).
    a.action = [&](Ping& e) {
        // The inner trigger calls A again; without this guard the nesting would not end.
        if (depth++ > 0) return;
        // Stopping before the inner trigger starts is the point: if the nested call reset the
        // stop, the outer trigger would go on to Once.
        aggregator.StopPropagationImmediately(e);
        Ping inner;
        aggregator.Trigger(inner);
    };
    Ping evt;
    aggregator.Trigger(evt);
    // Outer: B, A (stops immediately, triggers inner: B, A, Once); the outer stop survives the inner trigger.
    EXPECT_EQ(log, (Log{"B", "A", "B", "A", "Once"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 2);
}

struct Counted : IEvent {
    int calls = 0;
};

TEST_F(EventAggregatorTest, TriggerByTypeReusesOnePooledEvent) {
    std::vector<int> seen;
    // The increment writes back into the event, so 1 then 2 shows that both ways of triggering by
    // type use the same object and that it is not reset in between.
    Named<Counted> h{"h", &log, [&](Counted& e) { seen.push_back(++e.calls); }};
    aggregator.Register<Counted>(h.Handler());
    aggregator.Trigger<Counted>();
    aggregator.Trigger(typeid(Counted));
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    struct NoDefault : IEvent {
        explicit NoDefault(int) {}
    };
    // NoDefault cannot be built without an argument and was never registered; asking for it by
    // type throws.
    EXPECT_THROW(aggregator.Trigger(typeid(NoDefault)), std::invalid_argument);
}

TEST_F(EventAggregatorTest, InstancesShareNothingAndDisposeEndsUnregistering) {
    quarnis::GlobalEventAggregator other;
    aggregator.Register<Ping>(a.Handler());
    Ping evt;
    other.Trigger(evt);
    EXPECT_TRUE(log.empty());

    // A is older than B and so runs last; disposing from inside it still lets the trigger return
    // normally.
    a.action = [&](Ping&) { aggregator.Dispose(); };
    aggregator.Register<Ping>(b.Handler());
    aggregator.Trigger(evt);
    EXPECT_EQ(log, (Log{"B", "A"}));
    aggregator.Unregister<Ping>(a.Handler());
    log.clear();
    aggregator.Trigger(evt);
    EXPECT_TRUE(log.empty());
}

// A handler whose object is gone (liveness as engine objects give it) is neither called nor taken for
// a new object at its address; the trigger that meets it drops it from the count.
TEST_F(EventAggregatorTest, AHandlerWhoseObjectIsGoneIsDroppedAndNotMistakenForANewOne) {
    struct Listener : liveness_test::Mortal {
        using Mortal::Mortal;
        void On(Ping&) { Call(); }
        EventHandler<Ping> Handler() { return EventHandler<Ping>::Bind(this, &Listener::On); }
    };
    liveness_test::Log calls;
    Listener m(&calls, "m");
    aggregator.Register<Ping>(m.Handler());
    m.Kill();
    // Same address, new life: the first registration now belongs to a dead object and the next one
    // to a live object.
    m.Reborn();
    aggregator.Register<Ping>(m.Handler());
    aggregator.Unregister<Ping>(m.Handler()); // the live registration, not the dead one
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);
    Ping evt;
    aggregator.Trigger(evt);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
