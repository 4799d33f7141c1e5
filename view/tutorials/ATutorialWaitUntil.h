#pragma once
// Something a tutorial step waits for. A registration calls back once, when the awaited thing happens;
// then the wait stops listening and forgets the callback. Cancel stops listening without a call.

#include "base/runtime/Delegate.h"

#include <string>

namespace quarnis {

class ATutorialWaitUntil {
public:
    using Callback = base::runtime::Delegate<void()>;

    virtual ~ATutorialWaitUntil() = default;

    virtual void RegisterCallback(const Callback& callback) = 0;
    virtual void Cancel() = 0;
    // The class name.
    virtual std::string ToString() const;

    template <class V>
    void Fields(V&) {}

protected:
    // Stops listening (through StopListening), then calls and forgets the callback.
    void Fire();
    virtual void StopListening() = 0;

    Callback _currentCallBack;
};

} // namespace quarnis
