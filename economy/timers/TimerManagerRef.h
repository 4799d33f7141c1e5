#pragma once
// A hold on the registered timer service that reads empty once that service is gone (a reboot
// destroys it), so that a follower never calls a destroyed service.

#include "economy/timers/ITimerManager.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace quarnis {

class TimerManagerRef {
public:
    // The held service while it is there, else the one registered now (which is then held).
    ITimerManager* Get();
    // The held service while it is there; never looks up.
    ITimerManager* Held() const;
    void Hold(ITimerManager* service);
    void Reset() { Hold(nullptr); }

private:
    ITimerManager* _service = nullptr;
    // The service's engine object, when it is one: its liveness is the service's.
    engine::Ref<engine::Object> _object;
};

} // namespace quarnis
