#include "base/signals/Signal.h"
#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "tests/base/signals/Recorder.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::CallbackList;
using base::runtime::Delegate;
using base::signals::IBaseSignal;
using base::signals::Signal;
using signals_test::FirstTimeOnly;
using signals_test::Log;
using signals_test::Rec;

// Two of each list; the second dispatch finds the once lists empty.
TEST(Signal, DispatchOrderIsPersistentOnceBaseOnceBase) {
    Log log;
    Rec p1{&log, "p1"}, p2{&log, "p2"}, o1{&log, "o1"}, o2{&log, "o2"};
    Rec b1{&log, "b1"}, b2{&log, "b2"}, ob1{&log, "ob1"}, ob2{&log, "ob2"};
    Signal<int> s;
    // Added out of order across lists: the order of calls follows the lists, not the adds.
    s.AddOnce(ob1.DB());
    s.AddOnce(o1.D1());
    s.AddListener(b1.DB());
    s.AddListener(p1.D1());
    s.AddOnce(o2.D1());
    s.AddOnce(ob2.DB());
    s.AddListener(p2.D1());
    s.AddListener(b2.DB());

    s.Dispatch(7);
    EXPECT_EQ(log, (Log{"p1:7", "p2:7", "o1:7", "o2:7", "b1#1", "b2#1", "ob1#1", "ob2#1"}));
    log.clear();
    s.Dispatch(8);
    EXPECT_EQ(log, (Log{"p1:8", "p2:8", "b1#1", "b2#1"}));
}

TEST(Signal, BaseListenersGetTheSignalAndTheValuesInOrder) {
    Signal<int, std::string, float, double> s;
    const IBaseSignal* seen = nullptr;
    std::vector<std::any> values;
    s.AddListener(IBaseSignal::BaseCallback::FromLambda([&](IBaseSignal& sig, std::span<const std::any> args) {
        seen = &sig;
        values.assign(args.begin(), args.end());
    }));
    s.Dispatch(1, "two", 3.5f, 4.25);
    EXPECT_EQ(seen, static_cast<const IBaseSignal*>(&s));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(std::any_cast<int>(values[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(values[1]), "two");
    EXPECT_EQ(std::any_cast<float>(values[2]), 3.5f);
    EXPECT_EQ(std::any_cast<double>(values[3]), 4.25);

    const std::vector<std::type_index> types{typeid(int), typeid(std::string), typeid(float), typeid(double)};
    EXPECT_EQ(s.GetTypes(), types);
    EXPECT_TRUE(Signal<>{}.GetTypes().empty());
}

TEST(Signal, ReferenceArgumentsReachListenersAndBaseListenersByReference) {
    Signal<int&> s;
    s.AddListener(Delegate<void(int&)>::FromLambda([](int& v) { v += 1; }));
    s.AddListener(IBaseSignal::BaseCallback::FromLambda([](IBaseSignal&, std::span<const std::any> args) {
        std::any_cast<std::reference_wrapper<int>>(args[0]).get() *= 10;
    }));
    int value = 1;
    s.Dispatch(value);
    EXPECT_EQ(value, 20);
}

TEST(Signal, AddRefusesACallbackAlreadyInThatList) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"};
    Signal<> s;
    // Separately built delegates of one target and method are the same listener.
    EXPECT_TRUE(s.AddListener(a.D0()));
    EXPECT_FALSE(s.AddListener(a.D0()));
    EXPECT_TRUE(s.AddListener(b.D0()));
    EXPECT_TRUE(s.AddOnce(a.D0())); // the other list may hold it too
    EXPECT_FALSE(s.AddOnce(a.D0()));
    EXPECT_TRUE(s.AddListener(a.DB()));
    EXPECT_FALSE(s.AddListener(a.DB()));
    EXPECT_TRUE(s.AddOnce(a.DB()));
    EXPECT_FALSE(s.AddOnce(a.DB()));

    s.Dispatch();
    EXPECT_EQ(log, (Log{"a", "b", "a", "a#0", "a#0"}));
    log.clear();
    s.Dispatch();
    EXPECT_EQ(log, (Log{"a", "b", "a#0"}));
}

TEST(Signal, PlainFunctionsCanListen) {
    static int calls;
    calls = 0; // a static survives into a repeated run of this test
    struct F {
        static void Add(int v) { calls += v; }
    };
    Signal<int> s;
    EXPECT_TRUE(s.AddListener(&F::Add));
    EXPECT_FALSE(s.AddListener(&F::Add));
    s.Dispatch(3);
    EXPECT_TRUE(s.RemoveListener(&F::Add));
    s.Dispatch(3);
    EXPECT_EQ(calls, 3);
}

// What a listener may do during a dispatch, and which later calls that gives.
TEST(Signal, ChangesDuringADispatchFollowTheirRules) {
    struct Case {
        const char* what;
        std::function<void(Signal<>&, Rec& host, Rec& x)> setUp; // host is the listener doing the change
        Log first, second;
    };
    const std::vector<Case> cases = {
        {"persistent adds a persistent: next dispatch only",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = [&] { s.AddListener(x.D0()); };
             s.AddListener(host.D0());
         },
         {"host"},
         {"host", "x"}},
        {"persistent adds a once: called in this dispatch, after the persistent ones, then never",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = FirstTimeOnly([&] { s.AddOnce(x.D0()); });
             s.AddListener(host.D0());
         },
         {"host", "x"},
         {"host"}},
        {"once adds another once: kept for the next dispatch",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = [&] { s.AddOnce(x.D0()); };
             s.AddOnce(host.D0());
         },
         {"host"},
         {"x"}},
        {"once re-adds itself: runs once per dispatch",
         [](Signal<>& s, Rec& host, Rec&) {
             host.also = [&] { s.AddOnce(host.D0()); };
             s.AddOnce(host.D0());
         },
         {"host"},
         {"host"}},
        {"base adds a once: next dispatch only",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = FirstTimeOnly([&] { s.AddOnce(x.D0()); });
             s.AddListener(host.DB());
         },
         {"host#0"},
         {"x", "host#0"}},
        {"persistent adds a once base: called in this dispatch",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = FirstTimeOnly([&] { s.AddOnce(x.DB()); });
             s.AddListener(host.D0());
         },
         {"host", "x#0"},
         {"host"}},
        {"once base adds a once base: kept for the next dispatch",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = [&] { s.AddOnce(x.DB()); };
             s.AddOnce(host.DB());
         },
         {"host#0"},
         {"x#0"}},
        {"persistent removes a later persistent: still called now, not next time",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = [&] { s.RemoveListener(x.D0()); };
             s.AddListener(host.D0());
             s.AddListener(x.D0());
         },
         {"host", "x"},
         {"host"}},
        {"persistent removes all: the rest of the persistent list runs, nothing else",
         [](Signal<>& s, Rec& host, Rec& x) {
             host.also = [&] { s.RemoveAllListeners(); };
             s.AddListener(host.D0());
             s.AddListener(x.D0());
             s.AddOnce(x.D0());
             s.AddListener(x.DB());
             s.AddOnce(x.DB());
         },
         {"host", "x"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        Rec host{&log, "host"}, x{&log, "x"};
        Signal<> s;
        c.setUp(s, host, x);
        s.Dispatch();
        EXPECT_EQ(log, c.first);
        log.clear();
        s.Dispatch();
        EXPECT_EQ(log, c.second);
    }
}

TEST(Signal, RemoveListenerGoesByIdentityAndOnlySearchesThePersistentList) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"}, o{&log, "o"};
    Signal<int> s;
    s.AddListener(a.D1());
    s.AddListener(b.D1());
    s.AddOnce(o.D1());
    s.AddListener(a.DB());

    EXPECT_TRUE(s.RemoveListener(a.D1()));  // a delegate built apart from the one added
    EXPECT_FALSE(s.RemoveListener(a.D1())); // already gone
    EXPECT_FALSE(s.RemoveListener(o.D1())); // once listeners cannot be removed by themselves
    EXPECT_FALSE(s.RemoveListener(Delegate<void(int)>::FromLambda([](int) {}))); // equal to nothing added
    EXPECT_TRUE(s.RemoveListener(a.DB()));
    s.Dispatch(1);
    EXPECT_EQ(log, (Log{"b:1", "o:1"}));
}

TEST(Signal, RemoveAllListenersEmptiesEveryList) {
    Log log;
    Rec a{&log, "a"};
    Signal<int> s;
    s.AddListener(a.D1());
    s.AddOnce(a.D1());
    s.AddListener(a.DB());
    s.AddOnce(a.DB());
    s.RemoveAllListeners();
    EXPECT_EQ(s.ListenerCount() + s.OnceListenerCount() + s.BaseListenerCount() + s.OnceBaseListenerCount(), 0u);
    s.Dispatch(1);
    EXPECT_TRUE(log.empty());
}

// An exception ends the dispatch and reaches the caller. Once entries that were called (the thrower
// included) are gone; once entries not reached run on the next dispatch, which nothing throws in.
TEST(Signal, AnExceptionEndsTheDispatchAndLeavesTheOnceListsDefined) {
    struct Case {
        const char* what;
        const char* thrower;
        Log first, second;
    };
    const std::vector<Case> cases = {
        {"persistent", "p2", {"p1", "p2"}, {"p1", "p2", "p3", "o1", "o2", "o3", "b1#0", "ob1#0", "ob2#0"}},
        {"once", "o2", {"p1", "p2", "p3", "o1", "o2"}, {"p1", "p2", "p3", "o3", "b1#0", "ob1#0", "ob2#0"}},
        {"base", "b1", {"p1", "p2", "p3", "o1", "o2", "o3", "b1#0"}, {"p1", "p2", "p3", "b1#0", "ob1#0", "ob2#0"}},
        {"once base",
         "ob1",
         {"p1", "p2", "p3", "o1", "o2", "o3", "b1#0", "ob1#0"},
         {"p1", "p2", "p3", "b1#0", "ob2#0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        Rec p1{&log, "p1"}, p2{&log, "p2"}, p3{&log, "p3"}, o1{&log, "o1"}, o2{&log, "o2"}, o3{&log, "o3"};
        Rec b1{&log, "b1"}, ob1{&log, "ob1"}, ob2{&log, "ob2"};
        Signal<> s;
        for (Rec* r : {&p1, &p2, &p3}) s.AddListener(r->D0());
        for (Rec* r : {&o1, &o2, &o3}) s.AddOnce(r->D0());
        s.AddListener(b1.DB());
        for (Rec* r : {&ob1, &ob2}) s.AddOnce(r->DB());
        for (Rec* r : {&p1, &p2, &p3, &o1, &o2, &o3, &b1, &ob1, &ob2}) {
            r->throws = r->name == c.thrower;
        }

        EXPECT_THROW(s.Dispatch(), std::runtime_error);
        EXPECT_EQ(log, c.first);
        for (Rec* r : {&p1, &p2, &p3, &o1, &o2, &o3, &b1, &ob1, &ob2}) r->throws = false;
        log.clear();
        s.Dispatch();
        EXPECT_EQ(log, c.second);
    }
}

TEST(Signal, OnceListenersNotReachedStayGoneWhenTheListWasClearedBeforeTheThrow) {
    Log log;
    Rec o1{&log, "o1"}, o2{&log, "o2", true}, o3{&log, "o3"};
    Signal<> s;
    o1.also = [&] { s.RemoveAllListeners(); };
    for (Rec* r : {&o1, &o2, &o3}) s.AddOnce(r->D0());
    EXPECT_THROW(s.Dispatch(), std::runtime_error);
    EXPECT_EQ(s.OnceListenerCount(), 0u);
    EXPECT_EQ(log, (Log{"o1", "o2"}));
}

struct CountingSignal : Signal<> {
    int dispatches = 0;
    void Dispatch() override {
        ++dispatches;
        Signal<>::Dispatch();
    }
};

// What an end-of-frame queue needs: a delegate of a signal's Dispatch, built anew each time, that
// compares equal to the earlier ones, so a queue of unique entries keeps one.
TEST(Signal, DispatchBoundAsADelegateComparesEqualAcrossBindings) {
    Log log;
    Rec a{&log, "a"};
    CountingSignal s;
    Signal<> other;
    s.AddListener(a.D0());
    Signal<>& plain = s;

    const auto first = Delegate<void()>::Bind(&plain, &Signal<>::Dispatch);
    const auto second = Delegate<void()>::Bind(&plain, &Signal<>::Dispatch);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, Delegate<void()>::Bind(&other, &Signal<>::Dispatch));

    CallbackList<void()> queue;
    EXPECT_TRUE(queue.AddUnique(first));
    EXPECT_FALSE(queue.AddUnique(second));
    EXPECT_TRUE(queue.AddUnique(Delegate<void()>::Bind(&other, &Signal<>::Dispatch)));
    queue.Invoke();
    EXPECT_EQ(s.dispatches, 1); // the derived override runs through the bound base member
    EXPECT_EQ(log, (Log{"a"}));

    Signal<int> typed;
    EXPECT_EQ(Delegate<void(int)>::Bind(&typed, &Signal<int>::Dispatch),
              Delegate<void(int)>::Bind(&typed, &Signal<int>::Dispatch));
}

TEST(Signal, DispatchThroughTheBaseInterfaceRunsOnlyTheBaseListeners) {
    Log log;
    Rec a{&log, "a"};
    Signal<int> s;
    s.AddListener(a.D1());
    s.AddListener(a.DB());
    s.AddOnce(a.D1());
    const std::any args[] = {std::any(5)};
    IBaseSignal& base = s;
    base.Dispatch(args);
    EXPECT_EQ(log, (Log{"a#1"}));
    EXPECT_EQ(s.OnceListenerCount(), 1u);
}

TEST(Signal, ListenerPropertyReplacesThePersistentListOfTheSameSignature) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"};
    Signal<int> from, to;
    from.AddListener(a.D1());
    from.AddListener(b.D1());
    to.AddListener(b.D1());

    to.SetListener(from.Listener());
    to.Dispatch(1);
    EXPECT_EQ(log, (Log{"a:1", "b:1"}));

    EXPECT_THROW(to.SetListener(Signal<>{}.Listener()), std::bad_any_cast);
    EXPECT_THROW(to.SetListener(std::any(3)), std::bad_any_cast);
    EXPECT_EQ(to.ListenerCount(), 2u);

    to.SetListener(std::any());
    EXPECT_EQ(to.ListenerCount(), 0u);
    EXPECT_EQ(from.ListenerCount(), 2u); // the lists are values: emptying one leaves the other
}

} // namespace QUARNIS_FILE_SCOPE
