#pragma once
// The icon the shop's content displays show for an offer of a currency: the offer's own sprite, or
// else the currency's sprite of the normal visual id.

#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "economy/records/ABaseCurrencyDefinition.h"

#include "engine/render/Sprite.h"

#include <memory>

namespace quarnis {

struct OfferIcon {
    static std::shared_ptr<engine::Sprite> ForCurrency(const QNVirtualCurrencyOfferDefinition* offer,
                                                       const ABaseCurrencyDefinition* currency);
};

} // namespace quarnis
