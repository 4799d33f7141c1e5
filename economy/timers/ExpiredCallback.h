#pragma once
// The actions called when one timer id expires: distinct delegates, called in the order added.

#include "economy/timers/ITimerInfo.h"

#include "base/runtime/CallbackList.h"
#include "base/runtime/Delegate.h"

#include <memory>

namespace quarnis {

class ExpiredCallback {
public:
    using Action = base::runtime::Delegate<void(const std::shared_ptr<ITimerInfo>&)>;

    // Appends the action unless it is in the list already.
    void AddAction(const Action& action) { _actions.AddUnique(action); }
    void RemoveAction(const Action& action) { _actions.Remove(action); }
    void Execute(const std::shared_ptr<ITimerInfo>& entry) { _actions.Invoke(entry); }
    bool Empty() const { return _actions.Empty(); }

private:
    base::runtime::CallbackList<void(const std::shared_ptr<ITimerInfo>&)> _actions;
};

} // namespace quarnis
