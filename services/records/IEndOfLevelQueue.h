#pragma once
// Where writes that must not happen in the middle of a room wait: the run service runs each queued
// action once the room stops playing (at the end of the frame when none plays), and an action equal to
// one already queued is not queued again.

#include "core/services/IService.h"

#include "base/runtime/Delegate.h"

namespace quarnis {

class IEndOfLevelQueue : public IService {
public:
    using Action = base::runtime::Delegate<void()>;

    virtual void DoOnEndOfLevel(const Action& action) = 0;
};

} // namespace quarnis
