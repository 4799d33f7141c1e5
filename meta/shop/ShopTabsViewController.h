#pragma once
// The sections of the shop page in order. When created it orders them: the remote list of tab ids,
// when it is at hand then and not empty, puts its known ids first (in its order, an id listed twice
// taken twice) and the other sections follow in their designed order; the scene follows that order.
// A remote list that arrives later is kept and never applied. Whenever the page starts or is shown,
// each section is switched off while its condition is false and on while it is true.

#include "meta/shop/ShopTabViewItem.h"

#include "view/behaviours/AViewBehaviour.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class ShopTabsViewController : public AViewBehaviour {
public:
    std::vector<engine::Ref<ShopTabViewItem>> tabs;
    RemoteConfigValueUpdater currencyPacksRemoteUpdater;

    void UpdateVisibleTabs();
    // The remote order that came after the page was ordered, when one did.
    const std::optional<std::vector<std::string>>& LateRemoteOrder() const { return _lateRemoteOrder; }

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("tabs", tabs);
        v("currencyPacksRemoteUpdater", currencyPacksRemoteUpdater);
    }

protected:
    void Awake() override;
    void Start() override { UpdateVisibleTabs(); }
    void OnShow() override;

private:
    void InitOrder();
    void ApplyOrder(const std::vector<std::string>& order);

    std::optional<std::vector<std::string>> _lateRemoteOrder;
};

} // namespace quarnis
