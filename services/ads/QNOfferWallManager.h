#pragma once
// The game's offer-wall service: it pays through the game's global reward claimer.

#include "services/ads/OfferWallManager.h"

#include <memory>

namespace quarnis {

class QNOfferWallManager : public OfferWallManager {
public:
    bool TryGetTargetWalletRewardClaimer(std::shared_ptr<WalletRewardClaimer>& targetWalletRewardClaimer) override;

    template <class V>
    void Fields(V& v) {
        OfferWallManager::Fields(v);
    }
};

} // namespace quarnis
