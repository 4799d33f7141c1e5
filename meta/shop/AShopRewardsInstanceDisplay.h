#pragma once
// The base of the shop's displays of a rolled offer: the offer and its rolled reward.

#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "economy/records/IRewardInstance.h"

#include "engine/core/ScriptBehaviour.h"

#include <memory>

namespace quarnis {

class AShopRewardsInstanceDisplay : public engine::ScriptBehaviour {
public:
    static constexpr const char* NotFoundText = "Not Found";

    virtual void Initialize(const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition,
                            const std::shared_ptr<IRewardInstance>& reward) = 0;

    template <class V>
    void Fields(V&) {}

protected:
    AShopRewardsInstanceDisplay() = default;
};

} // namespace quarnis
