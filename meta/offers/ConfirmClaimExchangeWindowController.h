#pragma once
// The confirm window of an in-game-currency offer: its exchange button is given the offer of the
// context, an instance or a definition, each time the window opens; a timed chest context sets the
// chest offer of its record and binds the timed chest button to the slot.

#include "meta/offers/AQNConfirmOfferExchangeButton.h"

#include "view/game/WindowControllerExtended.h"

#include "engine/core/Ref.h"

namespace quarnis {

class ConfirmClaimExchangeWindowController : public WindowControllerExtended {
public:
    engine::Ref<AQNConfirmOfferExchangeButton> ConfirmExchangeButton;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("ConfirmExchangeButton", ConfirmExchangeButton);
    }
};

} // namespace quarnis
