#pragma once
// The window the offer service opens to sell one offer: a store product when the list holds one, else
// an exchange for in-game currency. A consumed offer hides its button; with both hidden the window
// closes.

#include "services/purchasing/views/AVCOfferExchangeButton.h"
#include "services/purchasing/views/IAPOfferPurchaseButton.h"
#include "services/purchasing/views/OfferConsumedArgs.h"

#include "view/game/WindowControllerExtended.h"

#include "view/behaviours/ObjectValue.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace quarnis {

class SingleOfferWindowController : public WindowControllerExtended {
public:
    engine::Ref<IAPOfferPurchaseButton> CurrencyPurchaseButton;
    engine::Ref<AVCOfferExchangeButton> CurrencyExchangeButton;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("CurrencyPurchaseButton", CurrencyPurchaseButton);
        v("CurrencyExchangeButton", CurrencyExchangeButton);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    // A list of offer definitions; any other context leaves the window as it is.
    void PrepareToOpenWindow(const ObjectValue& context) override;

private:
    void OnOfferConsumed(engine::Object* sender, const OfferConsumedArgs& args);
    void Subscribe(bool subscribe);
};

} // namespace quarnis
