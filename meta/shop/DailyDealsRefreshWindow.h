#pragma once
// The daily deals' refresh window: the video while a video refresh is left, else the paid refresh for
// the service's current refresh price. Either one rolls the currency deals again and closes.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

namespace quarnis {

class PurchaseWithIngameCurrencyButton;
class VideoButton;

class DailyDealsRefreshWindow : public WindowControllerExtended {
public:
    engine::Ref<PurchaseWithIngameCurrencyButton> currencyButton;
    engine::Ref<VideoButton> adButton;

    // Shows the one button that applies now; run when created and at every opening, so that a kept
    // window offers the paid refresh once the video refreshes are spent.
    void ShowButtons();
    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("currencyButton", currencyButton);
        v("adButton", adButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Refresh();
    void RefreshByAd();

    bool _hooked = false;
};

} // namespace quarnis
