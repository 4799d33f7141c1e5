#pragma once
// Base of end-of-frame handlers: keeps the enabled state and tells the listeners when it changes.
// A handler that goes away tells its listeners it is disabled, so that no active list keeps it.

#include "core/services/IOnEndOfFrameHandler.h"

#include "base/runtime/CallbackList.h"

namespace quarnis {

class AEndOfFrameHandler : public IOnEndOfFrameHandler {
public:
    ~AEndOfFrameHandler() override;

    void AddOnEndOfFrameCallbackChange(const ChangeCallback& listener) override {
        _onEndOfFrameCallbackChange.Add(listener);
    }
    void RemoveOnEndOfFrameCallbackChange(const ChangeCallback& listener) override {
        _onEndOfFrameCallbackChange.Remove(listener);
    }
    bool EndOfFrameCallbackEnabled() const override { return _endOfFrameCallbackEnabled; }

protected:
    AEndOfFrameHandler() = default;
    AEndOfFrameHandler(const AEndOfFrameHandler&) = delete;
    AEndOfFrameHandler& operator=(const AEndOfFrameHandler&) = delete;

    // Does nothing when the value does not change; otherwise stores it and then tells the listeners.
    void SetEndOfFrameCallbackEnabled(bool enabled);

private:
    base::runtime::CallbackList<void(IOnEndOfFrameHandler*, bool)> _onEndOfFrameCallbackChange;
    bool _endOfFrameCallbackEnabled = true;
};

} // namespace quarnis
