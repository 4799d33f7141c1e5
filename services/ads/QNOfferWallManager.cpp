/*
 * Supplies the wallet reward claimer for offer-wall payouts, looking up the global claimer service
 * anew on each call.
 */
#include "services/ads/QNOfferWallManager.h"

#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNOfferWallManager, "Quarnis.QNOfferWallManager", "Quarnis", OfferWallManager);

bool QNOfferWallManager::TryGetTargetWalletRewardClaimer(std::shared_ptr<WalletRewardClaimer>& claimer) {
    const IGlobalRewardClaimer* global = Service<IGlobalRewardClaimer>();
    // The caller's pointer is overwritten even on failure: without the service it becomes null and
    // the result is false.
    claimer = global != nullptr ? global->WalletSilentRewardClaimer() : nullptr;
    return claimer != nullptr;
}

} // namespace quarnis
