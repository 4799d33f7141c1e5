/*
 * Passes the opening context to the exchange button, trying a timed chest first, then an offer
 * instance, then an offer definition; the first match wins. A context of another kind leaves the
 * button unchanged.
 */
#include "meta/offers/ConfirmClaimExchangeWindowController.h"

#include "meta/timedchests/QNTimedChestButton.h"
#include "meta/timedchests/TimedChestContext.h"

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(ConfirmClaimExchangeWindowController, "Quarnis.ConfirmClaimExchangeWindowController", "Quarnis",
                     WindowControllerExtended);

void ConfirmClaimExchangeWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    AQNConfirmOfferExchangeButton* button = ConfirmExchangeButton.Get();
    if (button == nullptr) return;
    if (const auto* chest = context.As<TimedChestContext>()) {
        // Only the timed chest button can be bound to a chest, so a window set up with another
        // button fails here with its object's name.
        auto* timed = dynamic_cast<QNTimedChestButton*>(button);
        if (timed == nullptr)
            throw engine::InvalidCastException("[ConfirmClaimExchangeWindowController] A timed chest context needs a "
                                               "timed chest button, not '" +
                                               button->GetSceneObject()->Name() + "'");
        // The offer is optional, but the button is tied to the chest's controller either way.
        if (chest->OfferDefinition) timed->SetOffer(chest->OfferDefinition->OfferID(), false, true);
        timed->InitializeState(chest->Controller);
        return;
    }
    // The context may hold an empty pointer, so both the type and the pointer are checked before
    // use.
    if (const auto* instance = context.As<std::shared_ptr<VirtualCurrencyOfferInstance>>(); instance && *instance) {
        button->SetOffer(*instance, true);
        return;
    }
    if (const auto* definition = context.As<std::shared_ptr<AVirtualCurrencyOfferDefinition>>();
        definition && *definition)
        button->SetOffer(*definition, false, true);
}

} // namespace quarnis
