#include "core/services/CallbackPromise.h"

#include "core/services/AGame.h"

#include "base/signals/Signal.h"
#include "engine/core/Statics.h"

#include <algorithm>
#include <vector>

namespace quarnis {

namespace {

// Counts boots rather than holding a subscription per promise: promises live in static state, and a
// per-promise subscription would have to be withdrawn from a signal that may already be gone at exit.
std::uint64_t s_boots = 0;

void CountBoot() { ++s_boots; }

std::uint64_t CurrentBoot() {
    static const bool registered = [] {
        // A reset world is a fresh process: nothing handed in before it may run after it.
        engine::Statics::Register("quarnis.CallbackPromise.Boots", [] { ++s_boots; });
        return true;
    }();
    (void)registered;
    // The boot signal is replaced when the statics are reset; listening again is refused while listening.
    AGame::GameBootingStarted().AddListener(base::signals::Signal<>::Callback(&CountBoot));
    return s_boots;
}

} // namespace

CallbackPromise::CallbackPromise() : _boot(CurrentBoot()) {}

bool CallbackPromise::IsFromEarlierBoot() const { return _boot != s_boots; }

void CallbackPromise::CatchUpWithBoot() {
    const std::uint64_t boot = CurrentBoot();
    if (boot == _boot) return;
    Clear();
    _boot = boot;
}

CallbackPromiseState CallbackPromise::State() const {
    return IsFromEarlierBoot() ? CallbackPromiseState::Pending : _state;
}

int CallbackPromise::Count() const { return IsFromEarlierBoot() ? 0 : _callbacks.Count(); }

void CallbackPromise::OnFulfilled(const Action& callback, CallbackPriority priority) {
    OnFulfilled(callback, static_cast<int>(priority));
}

void CallbackPromise::OnFulfilled(const Action& callback, int priority) {
    CatchUpWithBoot();
    if (_state == CallbackPromiseState::Fulfilled) {
        if (callback && callback.IsTargetAlive()) callback();
        return;
    }
    const CallbackWithPriority entry(callback, priority);
    _callbacks.Add(entry);
    if (_addedDuringDispatch != nullptr) _addedDuringDispatch->push_back(entry);
}

void CallbackPromise::DropDeadCallbacks() {
    for (int i = _callbacks.Count(); i-- > 0;) {
        if (!_callbacks[static_cast<std::size_t>(i)].Callback().IsTargetAlive()) _callbacks.RemoveAt(i);
    }
}

void CallbackPromise::DispatchCallbacks() {
    CatchUpWithBoot();
    DropDeadCallbacks();
    std::vector<CallbackWithPriority> pass(_callbacks.begin(), _callbacks.end());
    std::vector<CallbackWithPriority> added;
    struct Scope {
        std::vector<CallbackWithPriority>*& slot;
        std::vector<CallbackWithPriority>* outer;
        ~Scope() { slot = outer; }
    } scope{_addedDuringDispatch, _addedDuringDispatch};
    _addedDuringDispatch = &added;

    // A callback that hands itself in again while it runs is kept for the next dispatch but not run
    // again in this one, which would otherwise never end.
    std::vector<Action> ran;
    while (!pass.empty()) {
        for (const CallbackWithPriority& entry : pass) {
            if (!entry.Callback() || !entry.Callback().IsTargetAlive()) continue;
            ran.push_back(entry.Callback());
            entry.Callback()();
        }
        // Those handed in meanwhile, in their own priority order.
        const PriorityList<CallbackWithPriority> next(added);
        added.clear();
        pass.clear();
        for (const CallbackWithPriority& entry : next) {
            if (std::find(ran.begin(), ran.end(), entry.Callback()) == ran.end()) pass.push_back(entry);
        }
    }
    _state = CallbackPromiseState::Fulfilled;
}

void CallbackPromise::Clear() {
    _callbacks.Clear();
    _state = CallbackPromiseState::Pending;
}

} // namespace quarnis
