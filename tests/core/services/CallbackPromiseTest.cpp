/*
 * Checks a promise that stores callbacks with a priority and runs them at a dispatch, the lower
 * number first and equal numbers in order of arrival. Stored callbacks are kept, so a second
 * dispatch runs them again. Once the promise is fulfilled, a new callback runs at once and is not
 * stored. Clear, a reboot of the global object or a world reset makes it pending and empty again.
 */
#include "core/services/CallbackPromise.h"
#include "core/services/CallbackPriority.h"
#include "tests/core/services/GameTest.h"

#include "engine/core/Object.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Promise = CallbackPromise;

// A callback with its own identity that logs its name and may do more.
struct Named {
    std::string name;
    EventLog* log;
    std::function<void()> then = {};
    void Run() {
        // The name is logged before the extra action, so a callback that throws still shows in the
        // log.
        log->push_back(name);
        if (then) then();
    }
    // The action holds this object's address, so a Named must not move or die while a promise may
    // still run it.
    Promise::Action Action() { return Promise::Action::Bind(this, &Named::Run); }
};

class CallbackPromiseTest : public ::testing::Test {
protected:
    // Statics are reset before and after each test, so nothing left by an earlier test shows here
    // and nothing from here reaches the next.
    CallbackPromiseTest() { engine::Statics::ResetAll(); }
    ~CallbackPromiseTest() override { engine::Statics::ResetAll(); }
    EventLog log;
};

TEST_F(CallbackPromiseTest, PendingCallbacksRunInPriorityOrderAtTheDispatch) {
    Promise promise;
    Named low{"low", &log}, max{"max", &log}, standard{"standard", &log};
    // Handed in out of order, so running by arrival would give low, max, standard and fail.
    promise.OnFulfilled(low.Action(), CallbackPriority::LowPriority);
    promise.OnFulfilled(max.Action(), CallbackPriority::MaxPriority);
    promise.OnFulfilled(standard.Action(), CallbackPriority::StandardPriority);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
    promise.DispatchCallbacks();
    EXPECT_EQ(log, (EventLog{"max", "standard", "low"}));
    EXPECT_EQ(promise.State(), CallbackPromiseState::Fulfilled);
}

TEST_F(CallbackPromiseTest, EqualPrioritiesRunInTheOrderTheyWereHandedIn) {
    Promise promise;
    std::vector<Named> named;
    for (const char* n : {"a", "b", "c", "d", "e", "f", "g"}) named.push_back({n, &log});
    // The vector is complete before the first action is bound; growing it later could move the
    // elements and leave bound addresses stale. Index 3 is d, whose -1 goes ahead of the 7s, while
    // the other six keep their order.
    for (std::size_t i = 0; i < named.size(); ++i) promise.OnFulfilled(named[i].Action(), i == 3 ? -1 : 7);
    promise.DispatchCallbacks();
    EXPECT_EQ(log, (EventLog{"d", "a", "b", "c", "e", "f", "g"}));
}

TEST_F(CallbackPromiseTest, AfterTheDispatchACallbackRunsAtOnceAndAfterClearItWaits) {
    Promise promise;
    // A dispatch with nothing stored still fulfils the promise.
    promise.DispatchCallbacks();
    EXPECT_EQ(promise.State(), CallbackPromiseState::Fulfilled);
    EXPECT_EQ(promise.Count(), 0);
    Named late{"late", &log}, waits{"waits", &log};
    promise.OnFulfilled(late.Action(), CallbackPriority::VeryLowPriority);
    EXPECT_EQ(log, (EventLog{"late"}));
    EXPECT_EQ(promise.Count(), 0);
    promise.Clear();
    EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
    promise.OnFulfilled(waits.Action(), 0);
    EXPECT_EQ(log, (EventLog{"late"}));
    promise.DispatchCallbacks();
    EXPECT_EQ(log, (EventLog{"late", "waits"}));
}

TEST_F(CallbackPromiseTest, DispatchingAgainRunsTheStoredCallbacksAgainAndSkipsEmptyOnes) {
    Promise promise;
    Named once{"stored", &log};
    // An empty action is stored and counted like any other; only the dispatch passes over it.
    promise.OnFulfilled(Promise::Action(), 0);
    promise.OnFulfilled(once.Action(), 1);
    EXPECT_EQ(promise.Count(), 2);
    promise.DispatchCallbacks();
    promise.DispatchCallbacks();
    EXPECT_EQ(log, (EventLog{"stored", "stored"}));
    // The promise is fulfilled now, so this action would be called at once, and that path has to
    // skip an empty one too.
    EXPECT_NO_THROW(promise.OnFulfilled(Promise::Action(), 0));
}

TEST_F(CallbackPromiseTest, AFailingCallbackEndsTheDispatchAndThePromiseStaysPending) {
    Promise promise;
    Named first{"first", &log}, after{"after", &log}, later{"later", &log};
    Named fails{"fails", &log, [] { throw std::runtime_error("callback"); }};
    promise.OnFulfilled(first.Action(), 1);
    promise.OnFulfilled(fails.Action(), 2);
    promise.OnFulfilled(after.Action(), 3);
    // The exception leaves the dispatch before the state changes, so after is not reached and the
    // promise still counts as pending.
    EXPECT_THROW(promise.DispatchCallbacks(), std::runtime_error);
    EXPECT_EQ(log, (EventLog{"first", "fails"}));
    EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
    promise.OnFulfilled(later.Action(), 0);
    EXPECT_EQ(log.size(), 2u);
    // The failed dispatch dropped none of its three callbacks, and later was stored as the fourth
    // because the promise is pending.
    EXPECT_EQ(promise.Count(), 4);
}

TEST_F(CallbackPromiseTest, ACallbackHandedInDuringTheDispatchRunsInItAndIsKept) {
    Promise promise;
    Named first{"first", &log}, urgent{"urgent", &log}, relaxed{"relaxed", &log}, last{"last", &log};
    Named adds{"adds", &log, [&] {
                   promise.OnFulfilled(relaxed.Action(), CallbackPriority::LowPriority);
                   promise.OnFulfilled(urgent.Action(), CallbackPriority::MaxPriority);
               }};
    promise.OnFulfilled(first.Action(), CallbackPriority::HighPriority);
    promise.OnFulfilled(adds.Action(), CallbackPriority::StandardPriority);
    promise.OnFulfilled(last.Action(), CallbackPriority::VeryLowPriority);
    promise.DispatchCallbacks();
    // The callbacks already there finish first, so even MaxPriority waits behind last. The
    // newcomers then run in their own priority order, urgent before relaxed, though relaxed was
    // handed in first.
    EXPECT_EQ(log, (EventLog{"first", "adds", "last", "urgent", "relaxed"}));
    EXPECT_EQ(promise.Count(), 5);
    EXPECT_EQ(promise.State(), CallbackPromiseState::Fulfilled);
}

TEST_F(CallbackPromiseTest, ACallbackThatHandsItselfInAgainDuringTheDispatchIsKeptButNotRunAgain) {
    Promise promise;
    int runs = 0;
    Named again{"again", &log};
    // Capped so that a dispatch that never ends shows as a count instead of a hang.
    again.then = [&] {
        if (++runs < 50) promise.OnFulfilled(again.Action(), CallbackPriority::StandardPriority);
    };
    promise.OnFulfilled(again.Action(), CallbackPriority::StandardPriority);
    promise.DispatchCallbacks();
    EXPECT_EQ(runs, 1);
    // The original and the one handed in again are both stored, but the second is not run in this
    // dispatch, which is what lets the dispatch end.
    EXPECT_EQ(promise.Count(), 2);
    EXPECT_EQ(promise.State(), CallbackPromiseState::Fulfilled);
}

TEST_F(CallbackPromiseTest, EntriesCompareByPriorityThenByOrderOfMaking) {
    const CallbackWithPriority a(Promise::Action(), 5);
    const CallbackWithPriority b(Promise::Action(), CallbackPriority::LowPriority);
    const CallbackWithPriority c(Promise::Action(), 5);
    // The smaller number sorts first: 5 comes before the 500 of LowPriority.
    EXPECT_LT(a.CompareTo(b), 0);
    // Both have priority 5, so the one made earlier comes first.
    EXPECT_LT(a.CompareTo(c), 0);
    EXPECT_GT(c.CompareTo(a), 0);
    const CallbackWithPriority copy = a;
    // A copy keeps the original's place in the order of making; otherwise copying entries around
    // could reorder equal priorities.
    EXPECT_EQ(copy.CompareTo(a), 0);
    EXPECT_EQ(a.CompareTo(std::any(c)), -1);
    EXPECT_EQ(c.CompareTo(std::any(a)), 1);
    // Anything that is not such an entry, an empty any included, gives -1 and not an error.
    EXPECT_EQ(a.CompareTo(std::any()), -1);
    EXPECT_EQ(a.CompareTo(std::any(std::string("other"))), -1);
    EXPECT_EQ(b.Priority(), 500);
}

// A promise fulfilled in one boot is pending and empty in the next: the old callback is gone, a new one
// waits for the next dispatch.
class CallbackPromiseBootTest : public GameTest {
protected:
    void ExpectClearedBy(const std::function<void()>& reboot) {
        // The promise is made before the reboot and lives through it, so it has to be cleared in
        // place and not just replaced.
        Promise promise;
        Named old{"old", &log}, fresh{"fresh", &log};
        promise.OnFulfilled(old.Action(), 0);
        promise.DispatchCallbacks();
        ASSERT_EQ(log, (EventLog{"old"}));

        reboot();
        EXPECT_EQ(promise.State(), CallbackPromiseState::Pending);
        EXPECT_EQ(promise.Count(), 0);
        promise.OnFulfilled(fresh.Action(), 0);
        // If the promise were still fulfilled, fresh would have run at once and would already be
        // in the log.
        EXPECT_EQ(log, (EventLog{"old"}));
        promise.DispatchCallbacks();
        EXPECT_EQ(log, (EventLog{"old", "fresh"}));
    }
};

TEST_F(CallbackPromiseBootTest, ARebootClearsThePromiseOfThePreviousBoot) {
    ExpectClearedBy([this] {
        engine::Object::DestroyImmediate(game->GetSceneObject());
        NewGame<DefaultGame>("Rebooted");
    });
}

TEST_F(CallbackPromiseBootTest, AResetWorldClearsThePromiseToo) {
    ExpectClearedBy([this] {
        // Here the global object is not destroyed by hand; the world reset takes the place of that
        // step.
        engine::World::Reset();
        NewGame<DefaultGame>("Fresh");
    });
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
