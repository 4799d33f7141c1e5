#pragma once
// The advertising corner section: its free tiles show the corner's deals, and its refresh button is
// shown only while a video refresh is left.

#include "meta/shop/AdvertisingCornerManager.h"
#include "meta/shop/ShopDealsTabViewController.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace quarnis {

class AdvertisingTabViewController : public ShopDealsTabViewController<AdvertisingCornerManager> {
public:
    engine::Ref<engine::Button> refreshButton;

    template <class V>
    void Fields(V& v) {
        ShopDealsTabViewController<AdvertisingCornerManager>::Fields(v);
        v("refreshButton", refreshButton);
    }

protected:
    void OnShow() override;
    // A refresh spends the allowance while the section is shown, so the button follows it then too.
    void OnOffersRefreshed() override;

private:
    void ShowRefreshButton();
};

} // namespace quarnis
