/*
 * Resolves a reward leaf to its currency amount and adds that amount to the target wallet. The
 * check matches the amount's concrete type against the wallet's pocket, while the claim relies on
 * the handle that the silent add returns. The leaf is marked claimed only once that handle has
 * proved valid.
 */
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/Wallet.h"

#include "economy/records/ACurrencyPocket.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "persistence/storage/DirtyFlag.h"

namespace quarnis {

bool WalletRewardClaimer::CanTakeAmount(Wallet& wallet, const ICurrencyAmount* amount) {
    if (amount == nullptr) return false;
    ACurrencyPocket* pocket = wallet.GetCurrencyPocket(amount->CurrencyDefinition());
    if (pocket == nullptr) return false;
    // Both sides must agree on the value type: an int amount meeting a double pocket gives false,
    // as no conversion is tried.
    if (dynamic_cast<const CurrencyAmount<int>*>(amount) != nullptr)
        return dynamic_cast<ACurrencyPocketOf<int>*>(pocket) != nullptr;
    if (dynamic_cast<const CurrencyAmount<double>*>(amount) != nullptr)
        return dynamic_cast<ACurrencyPocketOf<double>*>(pocket) != nullptr;
    return false;
}

bool WalletRewardClaimer::IsFullyClaimable(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<ICurrencyRewardInstance> leaf;
    if (TargetWallet() == nullptr || !TryCastToTargetInstance(rewardInstance, leaf)) return false;
    const std::shared_ptr<ICurrencyAmount> amount = leaf->CurrencyAmount();
    return CanTakeAmount(*TargetWallet(), amount.get());
}

bool WalletRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    std::shared_ptr<ICurrencyRewardInstance> leaf;
    // The wallet is tested first because it is dereferenced below, and the claimed flag last
    // because it needs a leaf of the right kind.
    if (TargetWallet() == nullptr || !TryCastToTargetInstance(rewardInstance, leaf) || rewardInstance->IsClaimed())
        return false;
    const std::shared_ptr<ICurrencyAmount> amount = leaf->CurrencyAmount();
    // The normal add is the silent one applied at once; its entry tells whether anything was granted.
    std::shared_ptr<IUpdateCurrencyDisplayValue> entry =
        TargetWallet()->AddCurrencySilent(amount.get(), DirtyFlag::OnEndOfFrame);
    // A missing or invalid handle means nothing was granted, so the leaf keeps its unclaimed state
    // and can be tried again.
    if (!entry || !entry->IsValid()) return false;
    if (ClaimSilently) {
        RaiseSilentClaim(*leaf, entry);
    } else {
        entry->ApplyToDisplayValue();
    }
    rewardInstance->SetIsClaimed(true);
    return true;
}

} // namespace quarnis
