/*
 * Copies the rung's settings into a new pack and rolls its reward at once, so each call yields a
 * separate pack; without a reward definition the pack's reward is null.
 */
#include "meta/offers/ladder/QuarnisSpecialOfferDefinition.h"

#include "meta/offers/QuarnisSpecialOfferRewardPack.h"

namespace quarnis::ladder {

std::shared_ptr<ISpecialOfferRewardPack> QuarnisSpecialOfferDefinition::CreateSpecialOfferPack() {
    auto pack = std::make_shared<QuarnisSpecialOfferRewardPack>(_offerID, _offerName, _hourDuration, _percentDiscount);
    pack->SetRewardInstance(GetRewardInstance());
    return pack;
}

} // namespace quarnis::ladder
