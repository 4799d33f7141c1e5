#pragma once
// The game's pack of the ladder ("QrSpOfRewPack"): granted through the global reward claimer, so that
// items and chests are granted too, and shown in the claim window with its reward.

#include "meta/offers/SpecialOfferRewardPack.h"

namespace quarnis {

class QuarnisSpecialOfferRewardPack : public SpecialOfferRewardPack {
public:
    using SpecialOfferRewardPack::SpecialOfferRewardPack;

    // The claim's result; no window opens when it failed.
    bool GrantContent() override;

    template <class V>
    void JsonMembers(V& v) {
        SpecialOfferRewardPack::JsonMembers(v);
    }
};

} // namespace quarnis
