#pragma once
// What a signal of listeners with typed arguments offers besides the base layer: its persistent
// listener list, type-erased so that signals of every arity share one interface.

#include <any>

namespace base::signals {

class ISignal {
public:
    ISignal() = default;
    ISignal(const ISignal&) = delete;
    ISignal& operator=(const ISignal&) = delete;
    virtual ~ISignal() = default;

    // A runtime::CallbackList of the signal's own callback signature.
    virtual std::any Listener() = 0;
    // Replaces the persistent listeners with such a list; an empty value empties them; a value of
    // another type throws std::bad_any_cast and changes nothing.
    virtual void SetListener(const std::any& listeners) = 0;
    virtual void RemoveAllListeners() = 0;
};

} // namespace base::signals
