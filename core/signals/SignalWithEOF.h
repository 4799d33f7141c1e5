#pragma once
// A parameterless signal with a second list of end-of-frame listeners. A dispatch calls the ordinary
// listeners at once (as the plain signal does, unprotected) and then asks the global object's
// end-of-frame queue for one delivery: however often the signal is dispatched in a frame, its
// end-of-frame listeners are called once, at the end of that frame, from the list as it is then.
// While the application is quitting nothing is queued.

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"

#include <memory>

namespace quarnis::Vanto::Core::Utils {

class SignalWithEOF : public base::signals::Signal<> {
public:
    using Callback = base::runtime::Delegate<void()>;

    SignalWithEOF();
    // Withdraws a delivery still queued, which would otherwise call a signal that is gone.
    ~SignalWithEOF() override;

    // Each returns false and changes nothing when the callback is already there (or, for removal, not).
    bool AddEOFListener(const Callback& callback) { return _eofListener.AddUnique(callback); }
    bool RemoveEOFListener(const Callback& callback) { return _eofListener.Remove(callback); }

    void Dispatch() override;
    void RemoveAllListeners() override;

    base::runtime::CallbackList<void()>& EOFListener() { return _eofListener; }

private:
    void DispatchOnEOF();

    base::runtime::CallbackList<void()> _eofListener;
    // The queue cannot withdraw a delivery while it runs its pass, so the delivery reaches the signal
    // through this token and does nothing once the signal is gone. Built once: copies do not allocate.
    std::shared_ptr<SignalWithEOF*> _alive;
    Callback _eofDelivery;
};

} // namespace quarnis::Vanto::Core::Utils
