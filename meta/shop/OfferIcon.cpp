/*
 * Picks an offer's icon, with the offer's own sprite taking precedence over the currency's.
 */
#include "meta/shop/OfferIcon.h"

#include "economy/currencies/CurrencyVisualIds.h"

#include "persistence/globaldata/GlobalData.h"

namespace quarnis {

std::shared_ptr<engine::Sprite> OfferIcon::ForCurrency(const QNVirtualCurrencyOfferDefinition* offer,
                                                       const ABaseCurrencyDefinition* currency) {
    if (offer != nullptr && offer->GetOfferSprite()) return offer->GetOfferSprite();
    const std::shared_ptr<CurrencyVisualIds> ids = GlobalData::Get<CurrencyVisualIds>();
    // The result is null when the currency or the visual ids are missing, so callers must allow
    // for no icon.
    return currency != nullptr && ids ? currency->GetSprite(ids->NormalSprite()) : nullptr;
}

} // namespace quarnis
