/*
 * Links badge holders into a graph whose counts are summed downwards on request and whose updates
 * climb upwards by signal. Initialize hooks up the listed global children, while dynamic holders
 * are attached and detached at run time; both paths run the same reachability check before
 * listening. The sum keeps no visited set of its own, so it relies on that check to end.
 */
#include "services/notifications/GlobalNotificationHolder.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalNotificationHolder, "Quarnis.GlobalNotificationHolder", "Quarnis",
                     AGlobalNotificationHolder);

// Children can outlive this holder, and their signals keep a callback bound to it, so they are
// unhooked here.
GlobalNotificationHolder::~GlobalNotificationHolder() {
    for (const std::shared_ptr<GlobalNotificationHolder>& child : globalChildHolders)
        if (child) child->StateUpdated().RemoveListener(ChildUpdated());
    for (INotificationHolder* holder : _dynamicChildHolders) holder->StateUpdated().RemoveListener(ChildUpdated());
}

int GlobalNotificationHolder::TotalNotificationsCount() const {
    // With an own count of 2 and children totalling 3 and 1 this gives 6; a holder reachable by
    // two paths is counted once per path.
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

namespace {

std::string HolderName(const INotificationHolder& holder) {
    const auto* asset = dynamic_cast<const engine::Asset*>(&holder);
    if (asset == nullptr) return "a dynamic holder";
    return "'" + asset->Name() + "'";
}

} // namespace

bool GlobalNotificationHolder::ReachableFrom(const INotificationHolder* from) const {
    // Walks with a visited set, so that a cycle elsewhere in the data cannot hold the walk.
    std::unordered_set<const INotificationHolder*> visited;
    std::vector<const INotificationHolder*> open{from};
    while (!open.empty()) {
        const INotificationHolder* holder = open.back();
        open.pop_back();
        if (holder == this) return true;
        // Null children pushed below end here, and a holder seen before is not expanded again.
        if (holder == nullptr || !visited.insert(holder).second) continue;
        const auto* global = dynamic_cast<const GlobalNotificationHolder*>(holder);
        if (global == nullptr) continue;
        for (const std::shared_ptr<GlobalNotificationHolder>& child : global->globalChildHolders)
            open.push_back(child.get());
        for (const INotificationHolder* dynamic : global->_dynamicChildHolders) open.push_back(dynamic);
    }
    return false;
}

void GlobalNotificationHolder::RefuseCycle(const INotificationHolder& child) const {
    engine::Log::Error("[GlobalNotificationHolder] " + HolderName(child) + " is refused as a child of " +
                       HolderName(*this) + ": it would make " + HolderName(*this) + " its own descendant");
}

void GlobalNotificationHolder::Initialize() {
    for (auto it = globalChildHolders.begin(); it != globalChildHolders.end();) {
        // A holder listed as its own child is caught too, since the walk tests its starting point
        // first.
        if (*it && ReachableFrom(it->get())) {
            // The error is logged before the erase, which may release the last reference to the
            // child.
            RefuseCycle(**it);
            (*it)->StateUpdated().RemoveListener(ChildUpdated());
            it = globalChildHolders.erase(it);
            continue;
        }
        // The signal keeps one entry per listener: a second call adds nothing.
        if (*it) (*it)->StateUpdated().AddListener(ChildUpdated());
        ++it;
    }
}

bool GlobalNotificationHolder::AddDynamicHolder(INotificationHolder* holder) {
    if (holder == nullptr) return false;
    // A repeated add succeeds without a second entry, which would count the holder twice.
    if (std::find(_dynamicChildHolders.begin(), _dynamicChildHolders.end(), holder) != _dynamicChildHolders.end())
        return true;
    if (ReachableFrom(holder)) {
        RefuseCycle(*holder);
        return false;
    }
    // Joining dispatches nothing, so a count the holder already has shows when the total is next
    // read.
    _dynamicChildHolders.push_back(holder);
    holder->StateUpdated().AddListener(ChildUpdated());
    return true;
}

void GlobalNotificationHolder::RemoveDynamicHolder(INotificationHolder* holder) {
    const auto it = std::find(_dynamicChildHolders.begin(), _dynamicChildHolders.end(), holder);
    if (it == _dynamicChildHolders.end()) return;
    _dynamicChildHolders.erase(it);
    holder->StateUpdated().RemoveListener(ChildUpdated());
}

} // namespace quarnis
