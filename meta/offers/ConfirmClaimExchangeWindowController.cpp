#include "meta/offers/ConfirmClaimExchangeWindowController.h"

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(ConfirmClaimExchangeWindowController, "Quarnis.ConfirmClaimExchangeWindowController", "Quarnis",
                     WindowControllerExtended);

void ConfirmClaimExchangeWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    AQNConfirmOfferExchangeButton* button = ConfirmExchangeButton.Get();
    if (button == nullptr) return;
    if (const auto* instance = context.As<std::shared_ptr<VirtualCurrencyOfferInstance>>(); instance && *instance) {
        button->SetOffer(*instance, true);
        return;
    }
    if (const auto* definition = context.As<std::shared_ptr<AVirtualCurrencyOfferDefinition>>();
        definition && *definition)
        button->SetOffer(*definition, false, true);
}

} // namespace quarnis
