#pragma once
// What the wave manager asks of a wave's trigger: fire `Triggered` when the next wave is due.

#include "base/signals/Signal.h"

namespace quarnis {

class ITrigger {
public:
    virtual ~ITrigger() = default;

    virtual base::signals::Signal<>& Triggered() = 0;
    virtual bool Enabled() const = 0;
    // Arms the trigger from the start.
    virtual void Restart() = 0;
    virtual void Disable() = 0;
};

} // namespace quarnis
