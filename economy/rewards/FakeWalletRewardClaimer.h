#pragma once
// Previews currency leaves against a wallet without saving anything. The silent form leaves on the leaf
// (and raises) a handle computed as if the amount were added; the normal form moves only the displayed
// value, which it can do for int currencies alone. A leaf it cannot preview is refused and stays
// unclaimed.

#include "economy/rewards/AWalletClaimer.h"
#include "economy/rewards/ICurrencyRewardInstance.h"

#include "economy/records/IRewardInstance.h"

#include <memory>

namespace quarnis {

class Wallet;

class FakeWalletRewardClaimer : public AWalletClaimer {
public:
    // None is an std::invalid_argument error.
    FakeWalletRewardClaimer(Wallet* targetWallet, bool claimSilently) : AWalletClaimer(targetWallet, claimSilently) {}

    // A currency leaf this form can preview, claimed or not: the wallet must take the amount, and the
    // normal form needs an int amount.
    bool IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    // False, changing nothing, for a claimed leaf, another kind, or a leaf this form cannot preview.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) override;

private:
    bool CanPreview(const ICurrencyRewardInstance& leaf) const;
};

} // namespace quarnis
