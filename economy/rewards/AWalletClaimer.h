#pragma once
// What the wallet claimers share: the target wallet, the silent switch, and the event that raises the
// display handle a silent claim leaves on its leaf.

#include "economy/rewards/ARewardClaimerOf.h"
#include "economy/rewards/IClaimCurrencyRewardUpdateValue.h"
#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/rewards/UpdatedCurrencyCollector.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include <memory>

namespace quarnis {

class Wallet;

class AWalletClaimer : public ARewardClaimerOf<ICurrencyRewardInstance>, public IClaimCurrencyRewardUpdateValue {
public:
    bool ClaimSilently = false;

    // Removes every handler and drops the wallet: every claim answers false afterwards.
    void Dispose() override;
    SilentClaimEvent& OnSilentClaimEvent() override { return _onSilentClaim; }
    UpdatedCurrencyCollector GetNewUpdatedCurrencyCollector() { return UpdatedCurrencyCollector(*this); }

protected:
    // The wallet must outlive the claimer (or its Dispose); none is an std::invalid_argument error.
    AWalletClaimer(Wallet* targetWallet, bool claimSilently);

    // None after Dispose.
    Wallet* TargetWallet() const { return _targetWallet; }
    // Leaves the handle on the leaf and raises it.
    void RaiseSilentClaim(ICurrencyRewardInstance& leaf, const std::shared_ptr<IUpdateCurrencyDisplayValue>& handle);

private:
    Wallet* _targetWallet;
    SilentClaimEvent _onSilentClaim;
};

} // namespace quarnis
