#pragma once
// The reward row of a special offer.

#include "meta/records/ISpecialOfferRewardPack.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class ASpecialOfferRewardsDisplay : public engine::ScriptBehaviour {
public:
    virtual void SetRewardPack(const std::shared_ptr<ISpecialOfferRewardPack>& pack) = 0;

    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
