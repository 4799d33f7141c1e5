#include "services/notifications/GlobalNotificationHolder.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalNotificationHolder, "Quarnis.GlobalNotificationHolder", "Quarnis",
                     AGlobalNotificationHolder);

GlobalNotificationHolder::~GlobalNotificationHolder() {
    for (const std::shared_ptr<GlobalNotificationHolder>& child : globalChildHolders)
        if (child) child->StateUpdated().RemoveListener(ChildUpdated());
    for (INotificationHolder* holder : _dynamicChildHolders) holder->StateUpdated().RemoveListener(ChildUpdated());
}

int GlobalNotificationHolder::TotalNotificationsCount() const {
    int total = _ownNotificationsCount;
    for (const std::shared_ptr<GlobalNotificationHolder>& child : globalChildHolders)
        if (child) total += child->TotalNotificationsCount();
    for (const INotificationHolder* holder : _dynamicChildHolders) total += holder->TotalNotificationsCount();
    return total;
}

void GlobalNotificationHolder::SetOwnNotificationsCount(int value) {
    _ownNotificationsCount = value;
    _stateUpdated.Dispatch();
}

void GlobalNotificationHolder::Initialize() {
    // The signal keeps one entry per listener: a second call adds nothing.
    for (const std::shared_ptr<GlobalNotificationHolder>& child : globalChildHolders)
        if (child && child.get() != this) child->StateUpdated().AddListener(ChildUpdated());
}

void GlobalNotificationHolder::AddDynamicHolder(INotificationHolder* holder) {
    if (holder == nullptr ||
        std::find(_dynamicChildHolders.begin(), _dynamicChildHolders.end(), holder) != _dynamicChildHolders.end())
        return;
    _dynamicChildHolders.push_back(holder);
    holder->StateUpdated().AddListener(ChildUpdated());
}

void GlobalNotificationHolder::RemoveDynamicHolder(INotificationHolder* holder) {
    const auto it = std::find(_dynamicChildHolders.begin(), _dynamicChildHolders.end(), holder);
    if (it == _dynamicChildHolders.end()) return;
    _dynamicChildHolders.erase(it);
    holder->StateUpdated().RemoveListener(ChildUpdated());
}

} // namespace quarnis
