/*
 * Finds out by cast whether the linked pocket holds ints or doubles, and uses the matching signal
 * and callback. The registered flag pairs each subscription with one removal, so the order for
 * changing pockets is Unregister, Link, Register.
 */
#include "economy/ui/AnimatedPocketFollower.h"

namespace quarnis {

// Linking while still subscribed would leave the flag set, and the next Register would return
// without following the new pocket. A pocket of another kind is stored as a bare pointer without
// shared ownership, and a null one also drops the old handle.
void AnimatedPocketFollower::Link(ACurrencyPocket* pocket) {
    _pocket = pocket;
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(pocket)) {
        _handle = intPocket->shared_from_this();
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(pocket)) {
        _handle = doublePocket->shared_from_this();
    } else {
        _handle.reset();
    }
}

void AnimatedPocketFollower::Register(const IntSignal::Callback& onInt, const DoubleSignal::Callback& onDouble) {
    if (_registered) return;
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(_pocket)) {
        // The flag is set only once a listener was added, so a pocket without a signal can be
        // tried again later.
        if (IntSignal* signal = intPocket->SignalOnCurrencyAnimateChange()) {
            signal->AddListener(onInt);
            _registered = true;
        }
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(_pocket)) {
        if (DoubleSignal* signal = doublePocket->SignalOnCurrencyAnimateChange()) {
            signal->AddListener(onDouble);
            _registered = true;
        }
    }
}

// The callbacks must equal those given to Register, or the removal finds nothing to match.
void AnimatedPocketFollower::Unregister(const IntSignal::Callback& onInt, const DoubleSignal::Callback& onDouble) {
    if (!_registered) return;
    _registered = false;
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(_pocket)) {
        if (IntSignal* signal = intPocket->SignalOnCurrencyAnimateChange()) signal->RemoveListener(onInt);
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(_pocket)) {
        if (DoubleSignal* signal = doublePocket->SignalOnCurrencyAnimateChange()) signal->RemoveListener(onDouble);
    }
}

void AnimatedPocketFollower::AddDisplayValue(int chunkSize) const {
    if (auto* intPocket = dynamic_cast<ACurrencyPocketOf<int>*>(_pocket)) {
        intPocket->AddDisplayValue(chunkSize);
    } else if (auto* doublePocket = dynamic_cast<ACurrencyPocketOf<double>*>(_pocket)) {
        doublePocket->AddDisplayValue(chunkSize);
    }
}

} // namespace quarnis
