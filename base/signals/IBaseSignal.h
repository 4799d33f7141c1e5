#pragma once
// What every signal offers whatever its arguments: base listeners, which receive the signal and its
// values as an argument array, the argument types, and a dispatch with an argument array.

#include "base/runtime/Delegate.h"

#include <any>
#include <span>
#include <typeindex>
#include <vector>

namespace base::signals {

class IBaseSignal {
public:
    using BaseCallback = runtime::Delegate<void(IBaseSignal&, std::span<const std::any>)>;

    IBaseSignal() = default;
    IBaseSignal(const IBaseSignal&) = delete;
    IBaseSignal& operator=(const IBaseSignal&) = delete;
    virtual ~IBaseSignal() = default;

    // Each returns false and changes nothing when the callback is already in that list (or, for
    // RemoveListener, is not in the persistent list; the once list is never searched).
    virtual bool AddListener(const BaseCallback& callback) = 0;
    virtual bool AddOnce(const BaseCallback& callback) = 0;
    virtual bool RemoveListener(const BaseCallback& callback) = 0;
    virtual void RemoveAllListeners() = 0;

    // The argument types in order; empty for a parameterless signal.
    virtual std::vector<std::type_index> GetTypes() const = 0;

    // Runs the base listeners alone with the given array; typed listeners are not called.
    // Not virtual so that a derived Dispatch(values...) can hide it without hiding a virtual, and
    // so that `&Signal<...>::Dispatch` names one function that a delegate can bind.
    void Dispatch(std::span<const std::any> args) { DispatchArgs(args); }

protected:
    virtual void DispatchArgs(std::span<const std::any> args) = 0;
};

} // namespace base::signals
