/*
 * Checks that a delegate knows when its target has died, and how a callback list treats entries
 * whose target is dead. A Mortal builds its tokens from its current generation; Kill moves the
 * counter on, so earlier tokens no longer match, and Reborn takes up the new count. Liveness stays
 * apart from equality: a dead delegate still equals a live one with the same target and method, so
 * the list has to test both.
 */
#include "base/runtime/LivenessToken.h"
#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "tests/base/runtime/Mortal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::CallbackList;
using base::runtime::Delegate;
using base::runtime::DelegateIdentity;
using liveness_test::ICall;
using liveness_test::Log;
using liveness_test::Mortal;

struct Plain {
    void Call() {}
};

const char kTag = 0;

// One way to make a delegate. bind is given both objects and uses at most one as the target;
// diesWithTheMortal says whether Kill must end the delegate.
struct BindCase {
    const char* name;
    std::function<Delegate<void()>(Mortal&, Plain&)> bind;
    bool diesWithTheMortal;
};

void PrintTo(const BindCase& c, std::ostream* out) { *out << c.name; }

class LivenessOfABinding : public ::testing::TestWithParam<BindCase> {};

TEST_P(LivenessOfABinding, FollowsTheTargetItWasTakenFrom) {
    Log log;
    Mortal mortal(&log, "m");
    Plain plain;
    const Delegate<void()> d = GetParam().bind(mortal, plain);
    EXPECT_TRUE(d.IsTargetAlive());
    mortal.Kill();
    EXPECT_EQ(d.IsTargetAlive(), !GetParam().diesWithTheMortal);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, LivenessOfABinding,
    ::testing::Values(
        BindCase{"MemberOfTheSource", [](Mortal& m, Plain&) { return Delegate<void()>::Bind(&m, &Mortal::Call); },
                 true},
        BindCase{"MemberThroughAnInterface",
                 [](Mortal& m, Plain&) { return Delegate<void()>::Bind(static_cast<ICall*>(&m), &ICall::Call); }, true},
        BindCase{"LambdaWithTheSourceAsIdentity",
                 [](Mortal& m, Plain&) {
                     // The body captures nothing, so the liveness can come only from the
                     // identity's target.
                     return Delegate<void()>::FromLambda(DelegateIdentity{&m, &kTag}, [] {});
                 },
                 true},
        BindCase{"LambdaWithAnInterfaceAsIdentity",
                 [](Mortal& m, Plain&) {
                     // ICall does not derive from LivenessSource, so the token has to be found
                     // through the object's dynamic type.
                     return Delegate<void()>::FromLambda(DelegateIdentity{static_cast<const ICall*>(&m), &kTag}, [] {});
                 },
                 true},
        BindCase{"MemberOfAPlainObject", [](Mortal&, Plain& p) { return Delegate<void()>::Bind(&p, &Plain::Call); },
                 false},
        BindCase{"LambdaWithoutATarget",
                 [](Mortal&, Plain&) {
                     return Delegate<void()>::FromLambda(DelegateIdentity{nullptr, &kTag}, [] {});
                 },
                 false},
        BindCase{"AnonymousLambda", [](Mortal&, Plain&) { return Delegate<void()>::FromLambda([] {}); }, false}),
    [](const ::testing::TestParamInfo<BindCase>& info) { return std::string(info.param.name); });

TEST(LivenessToken, PlaysNoPartInIdentity) {
    Log log;
    Mortal m(&log, "m");
    const Delegate<void()> before = m.D0();
    const auto identifiedBefore = Delegate<void()>::FromLambda(DelegateIdentity{&m, &kTag}, [] {});
    // Kill moves the counter from 0 to 1. Reborn calls Kill again, which does nothing as the
    // generation is still 0, then takes 1. The delegate before keeps its token for 0 and stays
    // dead.
    m.Kill();
    m.Reborn();
    EXPECT_EQ(before, m.D0());
    EXPECT_EQ(identifiedBefore, Delegate<void()>::FromLambda(DelegateIdentity{&m, &kTag}, [] {}));
    EXPECT_FALSE(before.IsTargetAlive());
    EXPECT_TRUE(m.D0().IsTargetAlive());
}

TEST(CallbackList, ADeadEntryIsNeitherCalledNorFoundAndTheNextInvocationDropsIt) {
    Log log;
    Mortal a(&log, "a"), b(&log, "b"), c(&log, "c");
    CallbackList<void(int)> list;
    for (Mortal* m : {&a, &b, &c}) list.Add(m->D1());
    b.Kill();
    // b.D1() is made after the kill with the same outdated generation, so it is dead as well,
    // though equal to the stored entry.
    EXPECT_FALSE(list.Contains(b.D1()));
    EXPECT_EQ(list.Count(), 3u); // held until an invocation or a change drops it
    list.Invoke(1);
    EXPECT_EQ(log, (Log{"a:1", "c:1"}));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackList, AnEntryKilledByAnEarlierOneIsSkippedAndDroppedByTheNextInvocation) {
    Log log;
    Mortal killer(&log, "killer"), victim(&log, "victim");
    CallbackList<void()> list;
    list.Add(Delegate<void()>::FromLambda(DelegateIdentity{&killer, &kTag}, [&] {
        log.push_back("kill");
        victim.Kill();
    }));
    list.Add(victim.D0());
    list.Invoke();
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_EQ(list.Count(), 2u);
    // Drops the victim, which died too late for the first call to remove it. The killer runs
    // again, but its Kill finds the generation already outdated and changes nothing.
    list.Invoke();
    EXPECT_EQ(list.Count(), 1u);
}

TEST(CallbackList, ANewLifeAtTheAddressOfADeadEntryIsNotMistakenForIt) {
    Log log;
    Mortal m(&log, "m");
    CallbackList<void()> list;
    list.Add(m.D0());
    m.Kill();
    m.Reborn();
    // The dead entry neither blocks the new one nor is removed in its place.
    EXPECT_TRUE(list.AddUnique(m.D0()));
    EXPECT_EQ(list.Count(), 1u); // the change dropped the dead entry
    list.Invoke();
    EXPECT_EQ(log, (Log{"m"}));

    // Two entries of one life die together and a third is added for the next life. Remove takes
    // the live one, and the dead ones go with the changes.
    list.Add(m.D0());
    m.Kill();
    m.Reborn();
    list.Add(m.D0());
    EXPECT_TRUE(list.Remove(m.D0()));
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackList, RemovingADeadEntryFindsNothingButDropsIt) {
    Log log;
    Mortal m(&log, "m");
    CallbackList<void()> list;
    list.Add(m.D0());
    m.Kill();
    EXPECT_FALSE(list.Remove(m.D0()));
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackList, AListenerMayDestroyTheListWhileItHoldsADeadEntry) {
    // Dropping dead entries after the calls would touch the freed list; the sanitizers would tell.
    Log log;
    Mortal dead(&log, "dead"), last(&log, "last");
    auto list = std::make_unique<CallbackList<void()>>();
    list->Add(dead.D0());
    list->Add(Delegate<void()>::FromLambda([&] {
        log.push_back("destroy");
        list.reset();
    }));
    list->Add(last.D0());
    dead.Kill();
    // The listener resets the unique_ptr in mid-call, so the call goes through a raw pointer,
    // which must not be used afterwards.
    CallbackList<void()>* raw = list.get();
    raw->Invoke();
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(log, (Log{"destroy", "last"}));
}

} // namespace QUARNIS_FILE_SCOPE
