#pragma once
// The root of the parameterless safe signal: base listeners, which receive the signal and its argument
// array, and the process-wide OnExceptionEvent, which receives what SafeSignal<> listeners throw.
//
// BaseListener() and OnceBaseListener() are the lists as public events: Add appends even a duplicate,
// Remove drops the last equal entry. AddListener and AddOnce refuse duplicates instead.
//
// The base dispatch is not protected: a throwing base listener ends it and reaches the caller, and the
// once base list is then left as it was.

#include "base/runtime/CallbackList.h"
#include "base/signals/IBaseSignal.h"

#include <any>
#include <exception>
#include <span>
#include <typeindex>
#include <vector>

namespace quarnis::Vanto::Utils::Signals {

class BaseSafeSignal : public base::signals::IBaseSignal {
public:
    using BaseListeners = base::runtime::CallbackList<void(IBaseSignal&, std::span<const std::any>)>;
    using ExceptionListeners = base::runtime::CallbackList<void(std::exception_ptr)>;

    bool AddListener(const BaseCallback& callback) override { return _baseListener.AddUnique(callback); }
    bool AddOnce(const BaseCallback& callback) override { return _onceBaseListener.AddUnique(callback); }
    bool RemoveListener(const BaseCallback& callback) override { return _baseListener.Remove(callback); }
    void RemoveAllListeners() override {
        _baseListener.Clear();
        _onceBaseListener.Clear();
    }
    std::vector<std::type_index> GetTypes() const override { return {}; }

    BaseListeners& BaseListener() { return _baseListener; }
    BaseListeners& OnceBaseListener() { return _onceBaseListener; }

    // Shared by every safe signal of the process; emptied when the engine's statics are reset.
    static ExceptionListeners& OnExceptionEvent();

protected:
    BaseSafeSignal() = default;

    // Hands the exception to the OnExceptionEvent subscribers; one that throws is not caught.
    static void LogException(const std::exception_ptr& exception);

    void DispatchArgs(std::span<const std::any> args) override;

private:
    BaseListeners _baseListener;
    BaseListeners _onceBaseListener;
};

} // namespace quarnis::Vanto::Utils::Signals
