// Listeners whose target is gone, in every list of a signal and in promises: never called, and gone
// from the list after the dispatch that met them.

#include "base/signals/IBaseSignal.h"
#include "base/signals/Promise.h"
#include "base/signals/Signal.h"
#include "tests/base/runtime/Mortal.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace QUARNIS_FILE_SCOPE {

using base::signals::IBaseSignal;
using base::signals::Promise;
using base::signals::Signal;
using liveness_test::Log;
using liveness_test::Mortal;

struct Listener : Mortal {
    using Mortal::Mortal;
    bool throws = false;
    void OnInt(int v) {
        Mortal::OnInt(v);
        if (throws) throw std::runtime_error(Name());
    }
    void OnBase(IBaseSignal&, std::span<const std::any> args) { Record(Name() + "#" + std::to_string(args.size())); }
    Signal<int>::Callback D1() { return Signal<int>::Callback::Bind(this, &Listener::OnInt); }
    IBaseSignal::BaseCallback DB() { return IBaseSignal::BaseCallback::Bind(this, &Listener::OnBase); }
};

TEST(DeadListener, IsSkippedAndDroppedInEveryListOfASignal) {
    Log log;
    Listener live(&log, "live"), dead(&log, "dead");
    Signal<int> s;
    for (Listener* l : {&live, &dead}) {
        s.AddListener(l->D1());
        s.AddOnce(l->D1());
        s.AddListener(l->DB());
        s.AddOnce(l->DB());
    }
    dead.Kill();
    s.Dispatch(3);
    EXPECT_EQ(log, (Log{"live:3", "live:3", "live#1", "live#1"}));
    EXPECT_EQ(s.ListenerCount(), 1u);
    EXPECT_EQ(s.OnceListenerCount(), 0u);
    EXPECT_EQ(s.BaseListenerCount(), 1u);
    EXPECT_EQ(s.OnceBaseListenerCount(), 0u);
}

TEST(DeadListener, OnceListenersPutBackAfterAThrowLeaveTheDeadOnesOut) {
    Log log;
    Listener thrower(&log, "thrower"), dead(&log, "dead"), live(&log, "live");
    thrower.throws = true;
    Signal<int> s;
    for (Listener* l : {&thrower, &dead, &live}) s.AddOnce(l->D1());
    dead.Kill();
    EXPECT_THROW(s.Dispatch(1), std::runtime_error);
    EXPECT_EQ(s.OnceListenerCount(), 1u);
    log.clear();
    s.Dispatch(2);
    EXPECT_EQ(log, (Log{"live:2"}));
}

TEST(DeadListener, APromiseNeitherRunsNorKeepsIt) {
    Log log;
    Listener live(&log, "live"), dead(&log, "dead"), late(&log, "late");
    auto promise = std::make_shared<Promise<int>>();
    promise->Then(dead.D1()).Then(live.D1());
    dead.Kill();
    promise->Dispatch(4);
    late.Kill();
    promise->Then(late.D1()); // resolved: would run at once
    EXPECT_EQ(log, (Log{"live:4"}));
    EXPECT_EQ(promise->ListenerCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
