/*
 * Switches the view between its video and currency states by the concrete type of the price,
 * filling in the amount only for a currency price.
 */
#include "meta/offers/UniversalPriceDisplay.h"

#include "meta/offers/AdPrice.h"
#include "meta/offers/CurrencyPrice.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UniversalPriceDisplay, "Quarnis.UniversalPriceDisplay", "Quarnis", engine::ScriptBehaviour);

void UniversalPriceDisplay::SetPrice(std::shared_ptr<IUniversalPrice> price) {
    _currentPrice = std::move(price);
    AMultiStateBehaviour* state = stateToggle.Get();
    if (dynamic_cast<const AdPrice*>(_currentPrice.get()) != nullptr) {
        if (state != nullptr) state->ApplyState("Ad");
        return;
    }
    const auto* currency = dynamic_cast<const CurrencyPrice*>(_currentPrice.get());
    // A null price or one of another kind is still stored as current, but the state and amount on
    // screen stay as they were.
    if (currency == nullptr) return;
    if (CurrencyDisplay* display = currencyDisplay.Get()) display->SetAmount(currency->Price());
    if (state != nullptr) state->ApplyState("Currency");
}

} // namespace quarnis
