#pragma once
// A badge node that lives with its scene object (a window's own badge): its total is its own count. With
// a global parent it joins the parent's total when created and leaves it when destroyed; the parent is
// not told at removal, so listeners refresh at the tree's next update.

#include "services/records/INotificationHolder.h"

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class GlobalNotificationHolder;

class DynamicNotificationHolder : public engine::ScriptBehaviour, public INotificationHolder {
public:
    std::shared_ptr<GlobalNotificationHolder> globalParentHolder;

    base::signals::Signal<>& StateUpdated() override { return _stateUpdated; }
    int TotalNotificationsCount() const override { return _ownNotificationCount; }
    int OwnNotificationsCount() const override { return _ownNotificationCount; }
    void SetOwnNotificationsCount(int value) override {
        _ownNotificationCount = value;
        _stateUpdated.Dispatch();
    }

    template <class V>
    void Fields(V& v) {
        v("globalParentHolder", globalParentHolder);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    base::signals::Signal<> _stateUpdated;
    int _ownNotificationCount = 0;
};

} // namespace quarnis
