/*
 * Keeps a wallet pointer it does not own until Dispose, and raises silent claims to the listeners.
 */
#include "economy/rewards/AWalletClaimer.h"

#include <stdexcept>

namespace quarnis {

AWalletClaimer::AWalletClaimer(Wallet* targetWallet, bool claimSilently)
    : ClaimSilently(claimSilently), _targetWallet(targetWallet) {
    if (targetWallet == nullptr) throw std::invalid_argument("targetWallet");
}

void AWalletClaimer::Dispose() {
    _onSilentClaim.RemoveAllListeners();
    _targetWallet = nullptr;
}

void AWalletClaimer::RaiseSilentClaim(ICurrencyRewardInstance& leaf,
                                      const std::shared_ptr<IUpdateCurrencyDisplayValue>& handle) {
    // Set before the dispatch, so that a handler looking at the leaf already finds the handle
    // there.
    leaf.SetUpdateCurrencyDisplayValue(handle);
    _onSilentClaim.Dispatch(handle);
}

} // namespace quarnis
