#pragma once
// A deals section of the shop over the deals service T: its free and currency tiles show the service's
// deals, paired in order while both a tile and a deal exist (extra tiles keep what they showed). It
// updates when created, the first time it is shown with the service, and at every OffersRefreshed.

#include "meta/shop/ShopDealItemDisplay.h"
#include "meta/shop/ShopTabViewItem.h"

#include "core/services/Services.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarnis {

template <class TManager>
class ShopDealsTabViewController : public ShopTabViewItem {
public:
    using Displays = std::vector<engine::Ref<ShopDealItemDisplay>>;

    Displays freeOfferDisplays;
    Displays currencyOfferDisplays;

    TManager* Manager() const { return _manager.Get(); }

    virtual void UpdateOffers() {
        TManager* manager = _manager.Get();
        if (manager == nullptr) return;
        Pair(freeOfferDisplays, manager->CurrentFreeOffers);
        Pair(currencyOfferDisplays, manager->CurrentCurrencyOffers);
    }

    template <class V>
    void Fields(V& v) {
        ShopTabViewItem::Fields(v);
        v("freeOfferDisplays", freeOfferDisplays);
        v("currencyOfferDisplays", currencyOfferDisplays);
    }

protected:
    template <class List>
    static void Pair(const Displays& displays, const List& offers) {
        for (std::size_t i = 0; i < displays.size() && i < offers.size(); ++i)
            if (ShopDealItemDisplay* display = displays[i].Get()) display->SetOffer(offers[i]);
    }

    void Awake() override {
        ShopTabViewItem::Awake();
        TakeManager();
        UpdateOffers();
    }
    // The shop page is made with the interface, before the deals service has loaded: a section created
    // without it takes it when shown.
    void OnShow() override {
        ShopTabViewItem::OnShow();
        if (!TakeManager() || _todayUpdated) return;
        UpdateOffers();
        _todayUpdated = true;
    }
    void OnDestroy() override {
        if (TManager* manager = _manager.Get()) manager->OffersRefreshed.RemoveListener(RefreshedListener());
        _manager = {};
        ShopTabViewItem::OnDestroy();
    }
    virtual void OnOffersRefreshed() { UpdateOffers(); }

private:
    base::signals::Signal<>::Callback RefreshedListener() {
        return base::signals::Signal<>::Callback::Bind(this, &ShopDealsTabViewController::HandleRefreshed);
    }
    void HandleRefreshed() { OnOffersRefreshed(); }
    // Listens to the service once it exists; whether it does.
    bool TakeManager() {
        if (_manager.Get() != nullptr) return true;
        TManager* manager = Service<TManager>();
        if (manager == nullptr) return false;
        _manager = manager;
        manager->OffersRefreshed.AddListener(RefreshedListener());
        return true;
    }

    engine::Ref<TManager> _manager;
    bool _todayUpdated = false;
};

} // namespace quarnis
