/*
 * Settles the order of the sections once on creation and refreshes their visibility on start and
 * on show. InitOrder works on ids alone, merging the remote list with the designed one; ApplyOrder
 * then turns the ids back into sections, rewriting both the tabs list and the order in the scene.
 */
#include "meta/shop/ShopTabsViewController.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <map>
#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopTabsViewController, "Quarnis.ShopTabsViewController", "Quarnis", AViewBehaviour);

void ShopTabsViewController::Awake() {
    AViewBehaviour::Awake();
    InitOrder();
}

void ShopTabsViewController::OnShow() {
    AViewBehaviour::OnShow();
    UpdateVisibleTabs();
}

void ShopTabsViewController::InitOrder() {
    std::vector<std::string> order;
    for (const engine::Ref<ShopTabViewItem>& tab : tabs)
        if (const ShopTabViewItem* item = tab.Get()) order.push_back(item->TabID());

    // Only an answer given within the call is applied: the page is ordered once, now.
    struct Ask {
        bool waiting = true;
        bool answered = false;
        std::vector<std::string> remote;
    };
    // The state is shared with the callback, which may still run after this function has returned.
    auto ask = std::make_shared<Ask>();
    currencyPacksRemoteUpdater.UpdateValue<std::vector<std::string>>(
        [ask, self = engine::Ref<ShopTabsViewController>(this)](const std::vector<std::string>& remote,
                                                                RemoteUpdateResolveResult result) {
            if (result != RemoteUpdateResolveResult::Success) return;
            if (ask->waiting) {
                ask->answered = true;
                ask->remote = remote;
            } else if (ShopTabsViewController* controller = self.Get()) {
                controller->_lateRemoteOrder = remote;
            }
        });
    // From here on an answer goes to _lateRemoteOrder, and only if the controller still exists.
    ask->waiting = false;

    if (ask->answered && !ask->remote.empty()) {
        std::vector<std::string> local = order;
        order.clear();
        // Ids without a section here are dropped: local A, B, C with remote C, X, A gives C, A,
        // and the next loop appends B.
        for (const std::string& id : ask->remote)
            if (std::find(local.begin(), local.end(), id) != local.end()) order.push_back(id);
        for (const std::string& id : local)
            if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    ApplyOrder(order);
}

void ShopTabsViewController::ApplyOrder(const std::vector<std::string>& order) {
    std::map<std::string, engine::Ref<ShopTabViewItem>> byID;
    // The map copies the references before tabs is cleared; of sections that share an id, the
    // first is kept.
    for (const engine::Ref<ShopTabViewItem>& tab : tabs)
        if (const ShopTabViewItem* item = tab.Get()) byID.try_emplace(item->TabID(), tab);
    tabs.clear();
    for (const std::string& id : order) tabs.push_back(byID[id]);
    // Each move puts a section in front of those moved before it, so walking backwards leaves the
    // first id in front. For an id listed twice, its earlier place decides.
    for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab)
        if (ShopTabViewItem* item = tab->Get()) item->GetTransform()->SetAsFirstSibling();
}

void ShopTabsViewController::UpdateVisibleTabs() {
    for (const engine::Ref<ShopTabViewItem>& tab : tabs) {
        ShopTabViewItem* item = tab.Get();
        if (item == nullptr) continue;
        engine::SceneObject* object = item->GetSceneObject();
        // The condition is evaluated on every pass, so a section can come and go between two
        // showings of the page.
        if (!item->EvaluateCondition())
            object->SetActive(false);
        else if (!object->ActiveSelf())
            object->SetActive(true);
    }
}

} // namespace quarnis
