/*
 * Binds listeners that append to one shared log, dispatches a SafeSignal and compares the log, so
 * the order of entries proves the order of calls. A dispatch walks the persistent listeners, then
 * the once list, then the base listeners, then the once-base list. A throwing plain listener is
 * reported through a static exception event, so the fixture resets the engine statics around every
 * test. Further tests pin down duplicates, list changes made while a dispatch is running, and
 * reading or replacing the list through std::any.
 */
#include "core/signals/SafeSignal.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <any>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::signals::IBaseSignal;
using quarnis::Vanto::Utils::Signals::BaseSafeSignal;
using quarnis::Vanto::Utils::Signals::SafeSignal;
using Log = std::vector<std::string>;

// A listener with its own identity that writes its name into the log and may do more.
struct Listener {
    std::string name;
    // Held by reference, so the log must outlive the listener; the fixture owns it as a member
    // while listeners are locals of the test body.
    Log& log;
    // Runs after the name is logged, so a listener that throws or edits the signal has already
    // left its entry.
    std::function<void()> then = {};

    void Call() {
        log.push_back(name);
        if (then) then();
    }
    void CallInt(int value) { log.push_back(name + ":" + std::to_string(value)); }
    // Logs only how many boxed values arrived: a dispatch of SafeSignal<> gives "b1(0)".
    void CallBase(IBaseSignal&, std::span<const std::any> args) {
        log.push_back(name + "(" + std::to_string(args.size()) + ")");
    }
    // The callback is bound to this object's address, so the listener has to stay alive while it
    // is registered. Two callbacks made from the same listener compare equal, which is what the
    // duplicate check in AddListener and the lookup in RemoveListener depend on.
    SafeSignal<>::Callback Plain() { return SafeSignal<>::Callback::Bind(this, &Listener::Call); }
    SafeSignal<int>::Callback Int() { return SafeSignal<int>::Callback::Bind(this, &Listener::CallInt); }
    IBaseSignal::BaseCallback Base() { return IBaseSignal::BaseCallback::Bind(this, &Listener::CallBase); }
};

// Exception subscribers are registered without a signal object and capture locals of the test by
// reference, so none may survive into the next test. Hence the reset both before and after each
// one.
class SafeSignalTest : public ::testing::Test {
protected:
    SafeSignalTest() { engine::Statics::ResetAll(); }
    ~SafeSignalTest() override { engine::Statics::ResetAll(); }
    Log log;
};

TEST_F(SafeSignalTest, CallsPersistentThenOnceThenBaseThenOnceBase) {
    SafeSignal<> signal;
    Listener p1{"p1", log}, p2{"p2", log}, o1{"o1", log}, b1{"b1", log}, ob{"ob", log};
    // The add order is mixed on purpose: o1 is added first but runs after p1 and p2, because the
    // kind of list decides before the order of adding does.
    signal.AddOnce(o1.Plain());
    signal.AddListener(p1.Plain());
    signal.AddOnce(ob.Base());
    signal.AddListener(b1.Base());
    signal.AddListener(p2.Plain());
    signal.Dispatch();
    signal.Dispatch();
    // The first dispatch gives five entries, the second only three, because o1 and ob are used up
    // by the first.
    EXPECT_EQ(log, (Log{"p1", "p2", "o1", "b1(0)", "ob(0)", "p1", "p2", "b1(0)"}));
}

TEST_F(SafeSignalTest, AFailingListenerDoesNotStopTheOthersAndIsReportedOncePerSubscriber) {
    SafeSignal<> signal;
    Listener first{"first", log}, third{"third", log};
    // Logs its name first and then throws, so "second" still appears in the log between its
    // neighbours.
    Listener second{"second", log, [] { throw std::runtime_error("second failed"); }};
    signal.AddListener(first.Plain());
    signal.AddListener(second.Plain());
    signal.AddListener(third.Plain());
    std::vector<std::string> reportsA, reportsB;
    // Builds a subscriber that stores the message of each reported exception. An exception_ptr
    // gives no access to its object, so it has to be rethrown to read what(). Only
    // std::runtime_error is caught; another type would leave the subscriber and end the dispatch.
    auto record = [](std::vector<std::string>& into) {
        return BaseSafeSignal::ExceptionListeners::DelegateType::FromLambda([&into](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::runtime_error& error) {
                into.push_back(error.what());
            }
        });
    };
    // One failure with two subscribers must give one entry in each vector, not two entries in one
    // of them.
    BaseSafeSignal::OnExceptionEvent().Add(record(reportsA));
    BaseSafeSignal::OnExceptionEvent().Add(record(reportsB));
    EXPECT_NO_THROW(signal.Dispatch());
    EXPECT_EQ(log, (Log{"first", "second", "third"}));
    EXPECT_EQ(reportsA, (std::vector<std::string>{"second failed"}));
    EXPECT_EQ(reportsB, (std::vector<std::string>{"second failed"}));
}

TEST_F(SafeSignalTest, TypedSignalDropsTheExceptionAndGoesOn) {
    SafeSignal<int> signal;
    Listener a{"a", log}, c{"c", log};
    // Stays 0: with a type argument the exception of the middle listener is swallowed without
    // reaching the event, whereas SafeSignal<> reports it. In both cases the next listener still
    // runs.
    int reported = 0;
    BaseSafeSignal::OnExceptionEvent().Add(
        BaseSafeSignal::ExceptionListeners::DelegateType::FromLambda([&](std::exception_ptr) { ++reported; }));
    signal.AddListener(a.Int());
    signal.AddListener(SafeSignal<int>::Callback::FromLambda([](int) { throw std::logic_error("typed"); }));
    signal.AddListener(c.Int());
    EXPECT_NO_THROW(signal.Dispatch(7));
    EXPECT_EQ(log, (Log{"a:7", "c:7"}));
    EXPECT_EQ(reported, 0);
}

TEST_F(SafeSignalTest, AThrowingExceptionSubscriberEndsTheDispatch) {
    SafeSignal<> signal;
    // Logs "boom", then throws. The subscriber throws in turn while handling the report, and that
    // second exception leaves Dispatch before the other persistent listener and the once list are
    // reached.
    Listener boom{"boom", log, [] { throw std::runtime_error("listener"); }}, after{"after", log}, once{"once", log};
    signal.AddListener(boom.Plain());
    signal.AddListener(after.Plain());
    signal.AddOnce(once.Plain());
    BaseSafeSignal::OnExceptionEvent().Add(BaseSafeSignal::ExceptionListeners::DelegateType::FromLambda(
        [](std::exception_ptr) { throw std::runtime_error("subscriber"); }));
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(log, (Log{"boom"}));
}

TEST_F(SafeSignalTest, DuplicatesAreRefusedByAddButNotByTheEvent) {
    SafeSignal<> signal;
    Listener a{"a", log}, b{"b", log};
    EXPECT_TRUE(signal.AddListener(a.Plain()));
    // The second callback equals the first, so the list keeps one entry and the call returns
    // false.
    EXPECT_FALSE(signal.AddListener(a.Plain()));
    // Adding through the event itself skips that check, so b is stored twice and runs twice per
    // dispatch.
    signal.ListenerEvent().Add(b.Plain());
    signal.ListenerEvent().Add(b.Plain());
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"a", "b", "b"}));
}

TEST_F(SafeSignalTest, ACallbackInBothListsRunsTwiceFirstThenOnce) {
    SafeSignal<> signal;
    Listener a{"a", log};
    signal.AddListener(a.Plain());
    // The duplicate check does not look across lists, so a is accepted here too and runs once from
    // each list in the first dispatch. The second dispatch finds it only in the persistent list.
    signal.AddOnce(a.Plain());
    // The once list is never searched by RemoveListener.
    Listener onceOnly{"onceOnly", log};
    signal.AddOnce(onceOnly.Plain());
    EXPECT_FALSE(signal.RemoveListener(onceOnly.Plain()));
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"a", "a", "onceOnly", "a"}));
}

TEST_F(SafeSignalTest, ChangesDuringADispatch) {
    SafeSignal<> signal;
    Listener x{"x", log}, y{"y", log}, later{"later", log};
    // The once list is read after the persistent listeners have run, so x, added here, is still
    // called in the same dispatch.
    Listener addsOnce{"addsOnce", log, [&] { signal.AddOnce(x.Plain()); }};
    // Removing a listener that has not had its turn does not stop it in the running dispatch:
    // "later" is in the first log and missing only from the second.
    Listener removesLater{"removesLater", log, [&] { signal.RemoveListener(later.Plain()); }};
    // Adds y while the once list itself is being run. y appears in neither log, so a callback
    // added at this point is not kept for the next dispatch.
    Listener onceAddsOnce{"onceAddsOnce", log, [&] { signal.AddOnce(y.Plain()); }};
    signal.AddListener(addsOnce.Plain());
    signal.AddListener(removesLater.Plain());
    signal.AddListener(later.Plain());
    signal.AddOnce(onceAddsOnce.Plain());
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"addsOnce", "removesLater", "later", "onceAddsOnce", "x"}));
    log.clear();
    // Without this the second dispatch would add x again and log it, hiding what is left over from
    // the first one.
    signal.RemoveListener(addsOnce.Plain());
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"removesLater"}));
}

TEST_F(SafeSignalTest, RemoveAllFromAListenerLetsThePersistentOnesFinishButNothingElse) {
    SafeSignal<> signal;
    // The persistent walk already under way finishes, so "next" still runs. The once and base
    // lists are found empty when their turn comes, and the second dispatch adds nothing to the
    // log.
    Listener clears{"clears", log, [&] { signal.RemoveAllListeners(); }}, next{"next", log}, once{"once", log},
        base{"base", log};
    signal.AddListener(clears.Plain());
    signal.AddListener(next.Plain());
    signal.AddOnce(once.Plain());
    signal.AddListener(base.Base());
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(log, (Log{"clears", "next"}));
}

TEST_F(SafeSignalTest, BaseListenersAreNotProtected) {
    SafeSignal<> signal;
    Listener once{"once", log};
    signal.AddListener(IBaseSignal::BaseCallback::FromLambda(
        [](IBaseSignal&, std::span<const std::any>) { throw std::runtime_error("base"); }));
    signal.AddOnce(once.Base());
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    // The persistent base listener threw before the once-base list was reached, so its entry is
    // still waiting there.
    EXPECT_EQ(signal.OnceBaseListener().Count(), 1u);
}

TEST_F(SafeSignalTest, TypedBaseListenersGetTheSignalAndTheValuesInOrder) {
    SafeSignal<int, std::string> signal;
    IBaseSignal* seen = nullptr;
    std::vector<std::any> values;
    signal.AddListener(IBaseSignal::BaseCallback::FromLambda([&](IBaseSignal& s, std::span<const std::any> args) {
        seen = &s;
        values.assign(args.begin(), args.end());
    }));
    Listener typed{"typed", log};
    signal.AddListener(
        SafeSignal<int, std::string>::Callback::FromLambda([&](int, std::string text) { log.push_back(text); }));
    // The literal is converted to the signal's own argument type before boxing, which is why
    // any_cast<std::string> succeeds below; a boxed const char* would make it throw.
    signal.Dispatch(3, "three");
    EXPECT_EQ(seen, &signal);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(values[0]), 3);
    EXPECT_EQ(std::any_cast<std::string>(values[1]), "three");
    // Through the base interface only the base listeners run.
    static_cast<IBaseSignal&>(signal).Dispatch(std::span<const std::any>(values));
    EXPECT_EQ(log, (Log{"three"}));
}

TEST_F(SafeSignalTest, GetTypesListsTheTypeArgumentsInOrder) {
    const std::vector<std::type_index> expected{typeid(int), typeid(std::string)};
    // The inner parentheses keep the macro from splitting the template arguments at the comma.
    EXPECT_EQ((SafeSignal<int, std::string>().GetTypes()), expected);
    EXPECT_TRUE(SafeSignal<>().GetTypes().empty());
}

TEST_F(SafeSignalTest, ReadingListenerLeavesTheSharedNoOpInAnEmptyList) {
    SafeSignal<int> signal;
    Listener a{"a", log};
    // Reading is not free of effects: on an empty list it stores a placeholder callback, so the
    // count goes from 0 to 1.
    const std::any first = signal.Listener();
    ASSERT_EQ(signal.ListenerEvent().Count(), 1u);
    SafeSignal<int> other;
    (void)other.Listener();
    // Both signals hold the same placeholder, not one of their own each.
    EXPECT_TRUE(other.ListenerEvent().Contains((*signal.ListenerEvent().Snapshot())[0]));
    signal.AddListener(a.Int());
    // The placeholder stays beside a real listener and counts as an entry, but it adds nothing to
    // the log when dispatched.
    EXPECT_EQ(signal.ListenerEvent().Count(), 2u);
    signal.Dispatch(1);
    EXPECT_EQ(log, (Log{"a:1"}));

    // Listeners of another signature are refused with bad_any_cast, and the current list is left
    // as it was.
    EXPECT_THROW(signal.SetListener(std::any(SafeSignal<>::Listeners())), std::bad_any_cast);
    EXPECT_EQ(signal.ListenerEvent().Count(), 2u);
    // The value was read when only the placeholder was present, so setting it drops the listener
    // added since.
    signal.SetListener(first);
    EXPECT_EQ(signal.ListenerEvent().Count(), 1u);
    // An any without a value clears the list, placeholder included.
    signal.SetListener(std::any());
    EXPECT_TRUE(signal.ListenerEvent().Empty());
}

TEST_F(SafeSignalTest, DispatchWithoutListenersLeavesNothingBehind) {
    SafeSignal<int, int, int, int> signal;
    EXPECT_NO_THROW(signal.Dispatch(1, 2, 3, 4));
    SafeSignal<int> typed;
    EXPECT_NO_THROW(typed.Dispatch(1));
    SafeSignal<> plain;
    EXPECT_NO_THROW(plain.Dispatch());

    // Listeners added afterwards see only the dispatches made after them, once each.
    Listener a{"a", log}, b{"b", log};
    plain.AddListener(a.Plain());
    // Used up by the dispatch of 7, so 8 is not logged.
    typed.AddOnce(b.Int());
    plain.Dispatch();
    typed.Dispatch(7);
    typed.Dispatch(8);
    EXPECT_EQ(log, (Log{"a", "b:7"}));
}

} // namespace QUARNIS_FILE_SCOPE
