/*
 * Keeps one shared signal and its lock in lazily built state that adding, removing and dispatching
 * all go through, so they exclude one another across threads. A dispatch holds the lock until the
 * last handler has returned.
 */
#include "combat/attack/FlushEvent.h"

#include "engine/core/Statics.h"

#include <mutex>

namespace quarnis {

namespace {

struct State {
    // Recursive: a handler changes the list while the event holds the lock.
    std::recursive_mutex lock;
    base::signals::Signal<> flushBullets;
};

State& Global() {
    static State state;
    // Registers the reset once, on first use. The reset calls Global() itself, so it must not run
    // during this initialisation.
    static const bool registered = [] {
        engine::Statics::Register("quarnis.FlushEvent", [] {
            std::scoped_lock guard(Global().lock);
            Global().flushBullets.RemoveAllListeners();
        });
        return true;
    }();
    (void)registered;
    return state;
}

} // namespace

void FlushEvent::AddFlushBullets(const Handler& handler) {
    State& s = Global();
    std::scoped_lock guard(s.lock);
    s.flushBullets.AddListener(handler);
}

void FlushEvent::RemoveFlushBullets(const Handler& handler) {
    State& s = Global();
    std::scoped_lock guard(s.lock);
    s.flushBullets.RemoveListener(handler);
}

void FlushEvent::InvokeFlushEvent() {
    State& s = Global();
    std::scoped_lock guard(s.lock);
    s.flushBullets.Dispatch();
}

} // namespace quarnis
