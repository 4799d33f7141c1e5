#pragma once
// Grants currency leaves into a wallet, saved with the end of the frame. The normal form moves the
// displayed value at once; the silent form leaves the handle on the leaf and raises it, so the displayed
// value waits until the handle is applied. A leaf the wallet cannot take (no pocket, or a pocket of the
// other value type) is refused and stays unclaimed.

#include "economy/rewards/AWalletClaimer.h"

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class Wallet;

class WalletRewardClaimer : public AWalletClaimer {
public:
    // None is an std::invalid_argument error.
    WalletRewardClaimer(Wallet* targetWallet, bool claimSilently) : AWalletClaimer(targetWallet, claimSilently) {}

    // A currency leaf whose amount the wallet can take, claimed or not.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // False, changing nothing, for a claimed leaf, another kind, or an amount the wallet cannot take.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;

    // Whether the wallet has a pocket of the amount's currency and value type (int or double).
    static bool CanTakeAmount(Wallet& wallet, const ICurrencyAmount* amount);
};

} // namespace quarnis
