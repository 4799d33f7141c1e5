#include "economy/timers/TimerManagerRef.h"

#include "core/services/Services.h"

namespace quarnis {

ITimerManager* TimerManagerRef::Held() const {
    if (_service == nullptr) return nullptr;
    // A service that is no engine object lives while it is registered.
    const bool alive = _object.IsNull() ? Service<ITimerManager>() == _service : _object.IsAlive();
    return alive ? _service : nullptr;
}

ITimerManager* TimerManagerRef::Get() {
    if (ITimerManager* held = Held()) return held;
    Hold(Service<ITimerManager>());
    return _service;
}

void TimerManagerRef::Hold(ITimerManager* service) {
    _service = service;
    _object = dynamic_cast<engine::Object*>(service);
}

} // namespace quarnis
