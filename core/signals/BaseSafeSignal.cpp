#include "core/signals/BaseSafeSignal.h"

#include "engine/core/Statics.h"

namespace quarnis::Vanto::Utils::Signals {

BaseSafeSignal::ExceptionListeners& BaseSafeSignal::OnExceptionEvent() {
    static ExceptionListeners listeners;
    static const bool registered = [] {
        engine::Statics::Register("quarnis.BaseSafeSignal.OnExceptionEvent", [] { listeners.Clear(); });
        return true;
    }();
    (void)registered;
    return listeners;
}

void BaseSafeSignal::LogException(const std::exception_ptr& exception) { OnExceptionEvent().Invoke(exception); }

void BaseSafeSignal::DispatchArgs(std::span<const std::any> args) {
    _baseListener.Invoke(*this, args);
    // Read after the persistent ones ran, so a once listener they added is called too.
    _onceBaseListener.Invoke(*this, args);
    _onceBaseListener.Clear();
}

} // namespace quarnis::Vanto::Utils::Signals
