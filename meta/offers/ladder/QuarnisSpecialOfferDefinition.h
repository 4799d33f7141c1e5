#pragma once
// The game's rung of the ladder: its packs are the game's packs, with a fresh roll of the reward.

#include "meta/offers/ladder/SpecialOfferDefinition.h"

#include "meta/records/ISpecialOfferRewardPack.h"

#include <memory>

namespace quarnis::ladder {

class QuarnisSpecialOfferDefinition : public SpecialOfferDefinition {
public:
    std::shared_ptr<ISpecialOfferRewardPack> CreateSpecialOfferPack() override;

    template <class V>
    void Fields(V& v) {
        SpecialOfferDefinition::Fields(v);
    }
};

} // namespace quarnis::ladder
