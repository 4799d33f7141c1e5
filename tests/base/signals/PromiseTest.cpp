#include "base/signals/Promise.h"
#include "base/runtime/Delegate.h"
#include "tests/base/signals/Recorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::Delegate;
using base::signals::Promise;
using signals_test::Log;
using signals_test::Rec;

TEST(Promise, ResolvingRunsTheListenersInAttachmentOrderOnce) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    auto p = std::make_shared<Promise<int>>();
    p->Then(b.D1()).Then(a.D1());
    p->Then(c.D1());
    EXPECT_FALSE(p->IsResolved());
    EXPECT_THROW((void)p->Value(), std::logic_error);

    p->Dispatch(4);
    EXPECT_EQ(log, (Log{"b:4", "a:4", "c:4"}));
    EXPECT_TRUE(p->IsResolved());
    EXPECT_EQ(p->Value(), 4);
    EXPECT_EQ(p->ListenerCount(), 0u); // nothing is kept once resolved

    p->Dispatch(9); // later resolutions do nothing
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(p->Value(), 4);
}

TEST(Promise, AListenerAttachedAfterResolutionRunsAtOnceWithTheValue) {
    Log log;
    Rec a{&log, "a"};
    Promise<int> p;
    p.Dispatch(2);
    p.Then(a.D1());
    EXPECT_EQ(log, (Log{"a:2"}));
    p.Then(a.D1()); // each late attachment is its own call
    EXPECT_EQ(log, (Log{"a:2", "a:2"}));
}

// During the resolution the promise is resolved already, so an attachment runs inside Then, before
// the listeners that are still waiting for their turn.
TEST(Promise, AListenerAttachedDuringResolutionRunsAtOnce) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"}, late{&log, "late"};
    Promise<int> p;
    a.also = [&] { p.Then(late.D1()); };
    p.Then(a.D1());
    p.Then(b.D1());
    p.Dispatch(1);
    EXPECT_EQ(log, (Log{"a:1", "late:1", "b:1"}));
}

TEST(Promise, AttachingAnAttachedListenerKeepsOne) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"};
    Promise<int> p;
    p.Then(a.D1());
    p.Then(b.D1());
    p.Then(a.D1()); // built apart, same target and method
    EXPECT_EQ(p.ListenerCount(), 2u);
    p.Dispatch(3);
    EXPECT_EQ(log, (Log{"a:3", "b:3"}));
}

TEST(Promise, AListenerCanBeRemovedFromAPendingPromise) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b"};
    Promise<int> p;
    p.Then(a.D1());
    p.Then(b.D1());
    EXPECT_TRUE(p.RemoveListener(a.D1()));
    EXPECT_FALSE(p.RemoveListener(a.D1()));
    p.Dispatch(5);
    EXPECT_EQ(log, (Log{"b:5"}));
    EXPECT_FALSE(p.RemoveListener(b.D1()));
}

TEST(Promise, AThrowingListenerEndsTheSequenceAndThePromiseStaysResolved) {
    Log log;
    Rec a{&log, "a"}, b{&log, "b", true}, c{&log, "c"};
    Promise<int> p;
    p.Then(a.D1());
    p.Then(b.D1());
    p.Then(c.D1());
    EXPECT_THROW(p.Dispatch(6), std::runtime_error);
    EXPECT_EQ(log, (Log{"a:6", "b:6"}));
    EXPECT_TRUE(p.IsResolved());
    p.Dispatch(7);
    EXPECT_EQ(log.size(), 2u);
    p.Then(c.D1());
    EXPECT_EQ(log, (Log{"a:6", "b:6", "c:6"}));
}

TEST(Promise, ParameterlessPromiseAndDispatchAsACompletionCallback) {
    Log log;
    Rec a{&log, "a"};
    auto done = std::make_shared<Promise<>>();
    done->Then(Delegate<void()>::Bind(&a, &Rec::Call));
    const auto complete = Delegate<void()>::Bind(done.get(), &Promise<>::Dispatch);
    complete();
    complete();
    EXPECT_TRUE(done->IsResolved());
    EXPECT_EQ(log, (Log{"a"}));

    auto valued = std::make_shared<Promise<std::string>>();
    Delegate<void(std::string)>::Bind(valued.get(), &Promise<std::string>::Dispatch)("ready");
    EXPECT_EQ(valued->Value(), "ready");
}

TEST(Promise, NeverResolvesAndKeepsNothing) {
    Log log;
    Rec a{&log, "a"};
    const auto never = Promise<int>::Never();
    EXPECT_EQ(never, Promise<int>::Never()); // one shared instance
    EXPECT_TRUE(never->IsNever());
    never->Then(a.D1());
    EXPECT_EQ(never->ListenerCount(), 0u);
    never->Dispatch(1);
    never->Then(a.D1());
    EXPECT_FALSE(never->IsResolved());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(Promise<>::Never()->IsResolved());
}

} // namespace QUARNIS_FILE_SCOPE
