/*
 * Previews one currency leaf on the target wallet, in the form that ClaimSilently selects.
 * CanPreview settles beforehand whether the wallet and the form can take the amount, and both
 * IsFullyClaimable and TryClaim rely on it. A successful preview ends by marking the leaf claimed,
 * so a second TryClaim on it returns false.
 */
#include "economy/rewards/FakeWalletRewardClaimer.h"

#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/currencies/Wallet.h"

#include "economy/records/CurrencyAmount.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

namespace quarnis {

// The normal form can move only an int displayed value, so it refuses a double amount up front: the
// claim-all condition then refuses the tree whole instead of granting it in part.
bool FakeWalletRewardClaimer::CanPreview(const ICurrencyRewardInstance& leaf) const {
    const std::shared_ptr<ICurrencyAmount> amount = leaf.CurrencyAmount();
    if (!WalletRewardClaimer::CanTakeAmount(*TargetWallet(), amount.get())) return false;
    return ClaimSilently || dynamic_cast<const CurrencyAmount<int>*>(amount.get()) != nullptr;
}

bool FakeWalletRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<ICurrencyRewardInstance> leaf;
    return TargetWallet() != nullptr && TryCastToTargetInstance(rewardInstance, leaf) && CanPreview(*leaf);
}

bool FakeWalletRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<ICurrencyRewardInstance> leaf;
    // The order matters: CanPreview dereferences the wallet and needs the leaf that the cast fills
    // in.
    if (TargetWallet() == nullptr || !TryCastToTargetInstance(rewardInstance, leaf) || rewardInstance->IsClaimed() ||
        !CanPreview(*leaf))
        return false;
    const std::shared_ptr<ICurrencyAmount> amount = leaf->CurrencyAmount();
    if (ClaimSilently) {
        std::shared_ptr<IUpdateCurrencyDisplayValue> entry = TargetWallet()->FakeAddCurrency(amount.get());
        // Returning here leaves the claimed mark unset, so the leaf can be tried again.
        if (!entry || !entry->IsValid()) return false;
        RaiseSilentClaim(*leaf, entry);
    } else {
        // The static_cast rests on CanPreview, which accepts only a CurrencyAmount<int> when
        // ClaimSilently is false.
        const auto& typed = static_cast<const CurrencyAmount<int>&>(*amount);
        TargetWallet()->AddToCurrencyDisplayValue<int>(typed.CurrencyDefinition(), typed.Value());
    }
    rewardInstance->SetIsClaimed(true);
    return true;
}

} // namespace quarnis
