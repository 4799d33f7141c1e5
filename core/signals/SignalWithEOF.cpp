#include "core/signals/SignalWithEOF.h"

#include "core/services/AGame.h"

#include <utility>

namespace quarnis::Vanto::Core::Utils {

namespace {
const char kDeliveryTag = 0;
} // namespace

SignalWithEOF::SignalWithEOF() : _alive(std::make_shared<SignalWithEOF*>(this)) {
    std::weak_ptr<SignalWithEOF*> alive = _alive;
    auto deliver = [alive] {
        if (const std::shared_ptr<SignalWithEOF*> self = alive.lock()) (*self)->DispatchOnEOF();
    };
    // Equal for every delivery of this signal, so the queue still holds one per frame.
    _eofDelivery = Callback::FromLambda(base::runtime::DelegateIdentity{this, &kDeliveryTag}, std::move(deliver));
}

SignalWithEOF::~SignalWithEOF() { AGame::RemoveEOFCallback(_eofDelivery); }

void SignalWithEOF::Dispatch() {
    Signal<>::Dispatch();
    // Equal deliveries (same signal) are queued once, so every dispatch of a frame shares one.
    AGame::AddEOFCallback(_eofDelivery);
}

void SignalWithEOF::RemoveAllListeners() {
    _eofListener.Clear();
    Signal<>::RemoveAllListeners();
}

void SignalWithEOF::DispatchOnEOF() { _eofListener.Invoke(); }

} // namespace quarnis::Vanto::Core::Utils
