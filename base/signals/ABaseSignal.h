#pragma once
// The base layer every library signal derives from: persistent and once base listeners, called with
// the signal and its argument array after the typed listeners.

#include "base/runtime/CallbackList.h"
#include "base/signals/IBaseSignal.h"
#include "base/signals/OnceCallbackList.h"

#include <any>
#include <cstddef>
#include <span>

namespace base::signals {

class ABaseSignal : public IBaseSignal {
public:
    bool AddListener(const BaseCallback& callback) override { return _baseListener.AddUnique(callback); }
    bool AddOnce(const BaseCallback& callback) override { return _onceBaseListener.AddUnique(callback); }
    bool RemoveListener(const BaseCallback& callback) override { return _baseListener.Remove(callback); }
    void RemoveAllListeners() override {
        _baseListener.Clear();
        _onceBaseListener.Clear();
    }

    std::size_t BaseListenerCount() const { return _baseListener.Count(); }
    std::size_t OnceBaseListenerCount() const { return _onceBaseListener.Count(); }

protected:
    ABaseSignal() = default;

    // Lets a typed dispatch skip building the argument array when nobody would read it.
    bool HasBaseListeners() const { return !_baseListener.Empty() || !_onceBaseListener.Empty(); }

    // Persistent base listeners, then the once base listeners as they are after those ran; each list is
    // one plain call sequence (see OnceCallbackList for what an exception leaves behind).
    void DispatchBase(std::span<const std::any> args) {
        _baseListener.Invoke(*this, args);
        _onceBaseListener.InvokeAndConsume(*this, args);
    }

    void DispatchArgs(std::span<const std::any> args) override { DispatchBase(args); }

private:
    runtime::CallbackList<void(IBaseSignal&, std::span<const std::any>)> _baseListener;
    OnceCallbackList<void(IBaseSignal&, std::span<const std::any>)> _onceBaseListener;
};

} // namespace base::signals
