#pragma once
// Called at the end of every frame while it is enabled and registered with the global game object.
// The global object listens to the change event to keep its list of active handlers.

// Only named here: implementers include base/runtime/Delegate.h.
namespace base::runtime {
template <class Signature>
class Delegate;
} // namespace base::runtime

namespace quarnis {

class IOnEndOfFrameHandler {
public:
    using ChangeCallback = base::runtime::Delegate<void(IOnEndOfFrameHandler* sender, bool callbackEnabled)>;

    virtual ~IOnEndOfFrameHandler() = default;
    virtual void AddOnEndOfFrameCallbackChange(const ChangeCallback& listener) = 0;
    virtual void RemoveOnEndOfFrameCallbackChange(const ChangeCallback& listener) = 0;
    virtual bool EndOfFrameCallbackEnabled() const = 0;
    virtual void OnEndOfFrame() = 0;
};

} // namespace quarnis
