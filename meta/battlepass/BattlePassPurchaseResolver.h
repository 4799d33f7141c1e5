#pragma once
// The store purchase of the battle-pass product: it unlocks the current season's bought track.

#include "services/purchasing/RewardlessPurchaseResolver.h"

namespace quarnis {

class BattlePassPurchaseResolver : public RewardlessPurchaseResolver {
public:
    // The battle-pass service's TryPurchaseCurrentSeason; false without the service or a season.
    bool ApplyReward(StoreProduct* product) override;

    template <class V>
    void Fields(V& v) {
        RewardlessPurchaseResolver::Fields(v);
    }
};

} // namespace quarnis
