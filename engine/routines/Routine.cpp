/*
 * Steps routines by hand and turns each awaited object into a wait record in the promise plus an
 * awaiter. The awaiter's ready flag lets the coroutine run on without suspending. Under MoveNext
 * every await suspends once, and predicates and custom waits are not asked.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Time.h"
#include "engine/routines/RoutineScheduler.h"

#include <utility>

namespace engine {

using detail::WaitAwaiter;
using detail::WaitKind;

namespace {

// Call this before storing a wait's own target: it clears the predicate, custom wait and child of
// the previous await, and stamps the current counters.
void Begin(detail::RoutineWait& wait, WaitKind kind) {
    wait.kind = kind;
    wait.frame = Time::FrameCount();
    wait.fixedStep = Time::FixedStepCount();
    wait.endOfFrame = RoutineScheduler::EndOfFramePhase();
    wait.predicate = nullptr;
    wait.custom = nullptr;
    wait.ownedCustom.reset();
    wait.child = {};
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::MoveNext() {
    if (Done()) return false;
    auto& promise = _handle.promise();
    promise.manual = true;
    _handle.resume();
    // Taking the error out makes it reach the caller once. The coroutine has ended by then, so the
    // next call returns false.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !_handle.done();
}

WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    Begin(wait, WaitKind::NextFrame);
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    Begin(wait, WaitKind::EndOfFrame);
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(NextFixedStep) {
    Begin(wait, WaitKind::FixedStep);
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(Seconds s) {
    Begin(wait, WaitKind::Seconds);
    wait.until = Time::TimeAsDouble() + s.seconds;
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(RealSeconds s) {
    Begin(wait, WaitKind::RealSeconds);
    wait.until = Time::UnscaledTimeAsDouble() + s.seconds;
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(Until u) { return AwaitPredicate(std::move(u.predicate), false); }
WaitAwaiter Routine::promise_type::await_transform(While w) { return AwaitPredicate(std::move(w.predicate), true); }

WaitAwaiter Routine::promise_type::AwaitPredicate(std::function<bool()> predicate, bool waitWhileTrue) {
    // Until is over once its predicate gives true, While once it gives false. A missing predicate
    // does not wait at all.
    if (!manual && (!predicate || predicate() != waitWhileTrue)) {
        wait.kind = WaitKind::None;
        return {true};
    }
    Begin(wait, WaitKind::Predicate);
    wait.predicate = std::move(predicate);
    wait.waitWhileTrue = waitWhileTrue;
    return {};
}

WaitAwaiter Routine::promise_type::AwaitCustom(CustomWait* custom, std::unique_ptr<CustomWait> owned) {
    if (!manual && !custom->KeepWaiting()) {
        wait.kind = WaitKind::None;
        return {true};
    }
    Begin(wait, WaitKind::Custom);
    wait.custom = custom;
    // Moving the pointer leaves the object in place, so the raw pointer stored above stays valid.
    wait.ownedCustom = std::move(owned);
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(Routine child) {
    if (manual || !self) return {}; // by hand an awaited routine is one step, not run
    RoutineHandle started = RoutineScheduler::StartChild(std::move(child), self, owner);
    // A child that is already finished does not suspend its parent.
    if (!RoutineScheduler::IsRunning(started)) return {true};
    Begin(wait, WaitKind::Routine);
    wait.child = started;
    return {};
}

WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
    // A routine awaiting its own handle would wait for its own end, so it runs on instead.
    if (manual || !RoutineScheduler::IsRunning(other) || other == self) return {manual ? false : true};
    Begin(wait, WaitKind::Routine);
    wait.child = other;
    return {};
}

} // namespace engine
