/*
 * Checks that a HandlerList can be changed, or lose its handlers, while a pass over it is running.
 * Most tests run one pass, then a second one or a count to see what stayed in the list.
 */
#include "core/services/HandlerList.h"
#include "tests/base/runtime/Mortal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using quarnis::HandlerList;

struct H {
    std::string name;
    std::function<void()> action;
};

// Notes the name before running the action, so a handler that removes itself is still recorded.
std::vector<std::string> Pass(HandlerList<H>& list) {
    std::vector<std::string> calls;
    list.ForEach([&](H& h) {
        calls.push_back(h.name);
        if (h.action) h.action();
    });
    return calls;
}

TEST(HandlerList, ChangesDuringAPassFollowTheOneRule) {
    HandlerList<H> list;
    H a{"A", {}}, b{"B", {}}, c{"C", {}}, d{"D", {}}, e{"E", {}};
    for (H* h : {&a, &b, &c, &d}) list.Add(h);
    // B removes itself, an earlier handler and a later one, and adds a new one.
    b.action = [&] {
        // A has already run, so its removal shows only in the next pass. C is skipped, D keeps its
        // turn and E, added now, still runs in this pass.
        list.Remove(&b);
        list.Remove(&a);
        list.Remove(&c);
        list.Add(&e);
    };
    EXPECT_EQ(Pass(list), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(Pass(list), (std::vector<std::string>{"D", "E"}));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(HandlerList, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
    HandlerList<H> list;
    H a{"A", {}};
    list.Add(&a);
    list.Add(&a);
    EXPECT_EQ(Pass(list).size(), 2u);
    EXPECT_TRUE(list.Remove(&a));
    EXPECT_EQ(Pass(list).size(), 1u);
    // One entry is left, so nothing is added; the next removal therefore empties the list and the
    // last one fails.
    EXPECT_FALSE(list.AddUnique(&a));
    EXPECT_TRUE(list.Remove(&a));
    EXPECT_FALSE(list.Remove(&a));
}

TEST(HandlerList, FailingHandlerLeavesTheListConsistent) {
    HandlerList<H> list;
    H a{"A", {}}, b{"B", {}};
    list.Add(&a);
    list.Add(&b);
    a.action = [&] {
        list.Remove(&a);
        // The removal just made must take effect although the pass is left by an exception.
        throw 1;
    };
    EXPECT_ANY_THROW(Pass(list));
    EXPECT_EQ(Pass(list), (std::vector<std::string>{"B"}));
}

// Handlers held through an interface whose object opts in to liveness (as engine objects do).
TEST(HandlerList, AHandlerWhoseObjectIsGoneIsSkippedAndTakenOutByThePass) {
    liveness_test::Log log;
    liveness_test::Mortal a(&log, "A"), b(&log, "B"), c(&log, "C");
    HandlerList<liveness_test::ICall> list;
    for (liveness_test::Mortal* m : {&a, &b, &c}) list.Add(m);
    b.Kill();
    EXPECT_FALSE(list.Contains(&b));
    EXPECT_FALSE(list.Remove(&b));
    // Dead entries cannot be found or removed by hand, but they count until a pass meets them.
    EXPECT_EQ(list.Count(), 3u);
    // A kills C during the pass: C is skipped too.
    list.ForEach([&](liveness_test::ICall& h) {
        h.Call();
        if (&h == static_cast<liveness_test::ICall*>(&a)) c.Kill();
    });
    EXPECT_EQ(log, (liveness_test::Log{"A"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(HandlerList, ANewObjectAtTheAddressOfADeadHandlerIsNotMistakenForIt) {
    liveness_test::Log log;
    liveness_test::Mortal a(&log, "A");
    HandlerList<liveness_test::ICall> list;
    list.Add(&a);
    a.Kill();
    a.Reborn();
    EXPECT_TRUE(list.AddUnique(&a));
    list.Add(&a);
    // Three entries become two, one dead and one live. The pass calls the live one and drops the
    // other, which leaves 1.
    EXPECT_TRUE(list.Remove(&a)); // one of the live entries, not the dead one
    list.ForEach([](liveness_test::ICall& h) { h.Call(); });
    EXPECT_EQ(log, (liveness_test::Log{"A"}));
    EXPECT_EQ(list.Count(), 1u);
}

} // namespace QUARNIS_FILE_SCOPE
