#pragma once
// The tier-skip window: its button charges the skip price and the window skips one tier and closes. At
// or past the last tier the button is disabled: the window never skips into bonus tiers.

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

namespace quarnis {

class PurchaseWithIngameCurrencyButton;

class BattlePassSkipTierWindowController : public WindowControllerExtended {
public:
    engine::Ref<PurchaseWithIngameCurrencyButton> purchaseButton;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("purchaseButton", purchaseButton);
    }

protected:
    void OnDestroy() override;

private:
    void OnPurchaseSuccess();
    void StopListening();
};

} // namespace quarnis
