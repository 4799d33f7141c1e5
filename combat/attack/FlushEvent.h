#pragma once
// The one global event that ends every projectile subscribed to it, whichever bullet manager spawned
// it. Adding and removing may happen from any thread; a handler may remove itself (or add another)
// while the event runs. The handlers are dropped with the engine's statics.

#include "base/signals/Signal.h"

namespace quarnis {

class FlushEvent {
public:
    using Handler = base::signals::Signal<>::Callback;

    // A handler already added is not added again.
    static void AddFlushBullets(const Handler& handler);
    static void RemoveFlushBullets(const Handler& handler);
    // Calls every handler, in order of addition; nothing without one.
    static void InvokeFlushEvent();
};

} // namespace quarnis
