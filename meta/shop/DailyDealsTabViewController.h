#pragma once
// The daily deals section: the first free tile shows the day's free deal, the currency tiles the
// currency deals in order.

#include "meta/shop/DailyDealsManager.h"
#include "meta/shop/ShopDealsTabViewController.h"

namespace quarnis {

class DailyDealsTabViewController : public ShopDealsTabViewController<DailyDealsManager> {
public:
    void UpdateOffers() override;

    template <class V>
    void Fields(V& v) {
        ShopDealsTabViewController<DailyDealsManager>::Fields(v);
    }
};

} // namespace quarnis
