#pragma once
// A badge node shared by every screen: its own count, and a total that adds the totals of its global
// children and of the dynamic holders attached to it at run time. A child's update travels up as this
// holder's StateUpdated; totals are walked on demand, never cached. Counts are not saved. A child that
// would make the holder its own descendant is refused (dropped from the list, one error), since an update
// would then travel for ever.

#include "services/records/AGlobalNotificationHolder.h"

#include "base/signals/Signal.h"

#include <memory>
#include <vector>

namespace quarnis {

class GlobalNotificationHolder : public AGlobalNotificationHolder {
public:
    std::vector<std::shared_ptr<GlobalNotificationHolder>> globalChildHolders;

    GlobalNotificationHolder() = default;
    GlobalNotificationHolder(const GlobalNotificationHolder&) = delete;
    GlobalNotificationHolder& operator=(const GlobalNotificationHolder&) = delete;
    ~GlobalNotificationHolder() override;

    base::signals::Signal<>& StateUpdated() override { return _stateUpdated; }
    int TotalNotificationsCount() const override;
    int OwnNotificationsCount() const override { return _ownNotificationsCount; }
    void SetOwnNotificationsCount(int value) override;

    // Listens to the global children; once, however often it is called. A child that closes a cycle is
    // removed from the list.
    void Initialize();
    // False for a holder that is refused: none, or one that closes a cycle.
    bool AddDynamicHolder(INotificationHolder* holder);
    void RemoveDynamicHolder(INotificationHolder* holder);

    template <class V>
    void Fields(V& v) {
        AGlobalNotificationHolder::Fields(v);
        v("globalChildHolders", globalChildHolders);
    }

private:
    // Whether this holder is reachable from `from` (itself included) through children of either kind.
    bool ReachableFrom(const INotificationHolder* from) const;
    void RefuseCycle(const INotificationHolder& child) const;
    base::signals::Signal<>::Callback ChildUpdated() {
        return base::signals::Signal<>::Callback::Bind(this, &GlobalNotificationHolder::OnChildUpdated);
    }
    void OnChildUpdated() { _stateUpdated.Dispatch(); }

    std::vector<INotificationHolder*> _dynamicChildHolders;
    base::signals::Signal<> _stateUpdated;
    int _ownNotificationsCount = 0;
};

} // namespace quarnis
