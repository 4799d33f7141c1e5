#pragma once
// A badge node that lives with its scene object, set by the window or view that holds it: its own
// count is its total. With a global parent it joins the parent's total when it wakes and leaves it when
// it is destroyed.

#include "services/notifications/GlobalNotificationHolder.h"

#include "services/records/INotificationHolder.h"

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class DynamicNotificationHolder : public engine::ScriptBehaviour, public INotificationHolder {
public:
    std::shared_ptr<GlobalNotificationHolder> globalParentHolder;

    base::signals::Signal<>& StateUpdated() override { return _stateUpdated; }
    int TotalNotificationsCount() const override { return _ownNotificationCount; }
    int OwnNotificationsCount() const override { return _ownNotificationCount; }
    void SetOwnNotificationsCount(int value) override;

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
    // The parent it joined, left on destruction even when the field changed since.
    std::shared_ptr<GlobalNotificationHolder> _joined;
};

} // namespace quarnis
