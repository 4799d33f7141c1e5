/*
 * Checks when two delegates count as equal, and how a callback list calls, stores and shares them.
 * Equality carries through to the list, since Remove and AddUnique compare the given delegate with
 * the stored ones. The list keeps its entries in storage that Snapshot hands out. Invoke runs over
 * the entries present when it starts, and a change made while a snapshot is held must leave that
 * snapshot as it was.
 */
#include "base/runtime/Delegate.h"
#include "base/runtime/CallbackList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::CallbackList;
using base::runtime::Delegate;
using base::runtime::DelegateIdentity;

struct Counter {
    int value = 0;
    void Add(int n) { value += n; }
    void Sub(int n) { value -= n; }
};

int freeCalls = 0;
void FreeA(int n) { freeCalls += n; }
void FreeB(int n) { freeCalls -= n; }

TEST(Delegate, MemberBindingsCompareBySameTargetAndMethod) {
    Counter a, b;
    auto a1 = Delegate<void(int)>::Bind(&a, &Counter::Add);
    auto a2 = Delegate<void(int)>::Bind(&a, &Counter::Add);
    EXPECT_EQ(a1, a2);
    EXPECT_NE(a1, Delegate<void(int)>::Bind(&b, &Counter::Add));
    EXPECT_NE(a1, Delegate<void(int)>::Bind(&a, &Counter::Sub));
    a2(3);
    EXPECT_EQ(a.value, 3);
}

TEST(Delegate, FreeFunctionsAndLambdas) {
    Delegate<void(int)> f1 = &FreeA, f2 = &FreeA, g = &FreeB;
    EXPECT_EQ(f1, f2);
    EXPECT_NE(f1, g);

    // The address of this static is the second half of the identity; its value is never read.
    static int tag;
    int hits = 0;
    auto l1 = Delegate<void(int)>::FromLambda(DelegateIdentity{&hits, &tag}, [&hits](int n) { hits += n; });
    // This body does nothing, yet l2 equals l1: the identity pair decides, not the code or the
    // captures.
    auto l2 = Delegate<void(int)>::FromLambda(DelegateIdentity{&hits, &tag}, [](int) {});
    EXPECT_EQ(l1, l2);
    auto anon = Delegate<void(int)>::FromLambda([&hits](int n) { hits += n; });
    // Without an identity, a delegate equals its copies but not a second one made from the same
    // lambda text.
    auto copy = anon;
    EXPECT_EQ(anon, copy);
    EXPECT_NE(anon, Delegate<void(int)>::FromLambda([&hits](int n) { hits += n; }));
    copy(2);
    l1(1);
    EXPECT_EQ(hits, 3);
    EXPECT_THROW(Delegate<void(int)>()(1), std::bad_function_call);
}

TEST(CallbackList, RemoveDropsLastEqualAndInvocationUsesSnapshot) {
    std::vector<std::string> log;
    CallbackList<void()> list;
    static int tagA, tagB;
    // Declared empty first because the body of a names it by reference; it must be assigned before
    // Invoke runs.
    Delegate<void()> b;
    auto a = Delegate<void()>::FromLambda(DelegateIdentity{nullptr, &tagA}, [&] {
        log.push_back("a");
        list.Remove(b); // removed during the call: still called this time
        list.Add(Delegate<void()>::FromLambda([&] { log.push_back("late"); }));
    });
    b = Delegate<void()>::FromLambda(DelegateIdentity{nullptr, &tagB}, [&] { log.push_back("b"); });
    list.Add(a);
    list.Add(b);
    EXPECT_FALSE(list.AddUnique(a));
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Count(), 2u); // a and late
}

TEST(CallbackList, AddAndRemoveReuseTheStorageNobodyElseHolds) {
    Counter c;
    CallbackList<void(int)> list;
    const auto add = Delegate<void(int)>::Bind(&c, &Counter::Add);
    const auto sub = Delegate<void(int)>::Bind(&c, &Counter::Sub);
    list.Add(add);
    list.Add(sub);
    // Only the address is kept. The temporary snapshot ends with this statement, so the list is
    // again the sole holder and can reuse the storage.
    const void* storage = list.Snapshot().get();
    // A listener that comes and goes every round: the emptied list keeps its storage.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(list.Remove(add));
        EXPECT_TRUE(list.Remove(sub));
        EXPECT_TRUE(list.Empty());
        list.Add(sub);
        list.Add(add);
        EXPECT_EQ(list.Snapshot().get(), storage);
    }
    list.Invoke(5);
    EXPECT_EQ(c.value, 0);
    EXPECT_EQ(list.Count(), 2u);
    // Removing the last entry kept the storage; Clear gives it up, so the snapshot is null.
    list.Clear();
    EXPECT_EQ(list.Snapshot(), nullptr);
}

TEST(CallbackList, AHeldSnapshotKeepsItsEntriesThroughChanges) {
    Counter c;
    CallbackList<void(int)> list;
    const auto add = Delegate<void(int)>::Bind(&c, &Counter::Add);
    const auto sub = Delegate<void(int)>::Bind(&c, &Counter::Sub);
    list.Add(add);
    // While this is held, Add may not write into the shared entries: held stays at its one entry.
    const auto held = list.Snapshot();
    list.Add(sub);
    EXPECT_TRUE(list.Remove(add));
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ((*held)[0], add);
    EXPECT_NE(list.Snapshot(), held);
    // The add entry is gone from the list, so a single sub runs: 0 - 3 = -3.
    list.Invoke(3);
    EXPECT_EQ(c.value, -3);
    // A copy of the list shares the entries until either changes.
    CallbackList<void(int)> copy = list;
    copy.Add(add);
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(copy.Count(), 2u);
}

TEST(CallbackList, ExceptionEndsInvocation) {
    int after = 0;
    CallbackList<void()> list;
    list.Add(Delegate<void()>::FromLambda([] { throw std::runtime_error("x"); }));
    list.Add(Delegate<void()>::FromLambda([&] { ++after; }));
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

} // namespace QUARNIS_FILE_SCOPE
