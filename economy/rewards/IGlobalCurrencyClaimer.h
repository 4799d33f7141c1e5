#pragma once
// A currency-only global claimer: currency leaves to the wallet, normal or silent. The game registers
// none; callers treat a missing service as a reward they cannot claim.

#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/IRewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "core/services/IService.h"

#include <memory>
#include <vector>

namespace quarnis {

class IGlobalCurrencyClaimer : public IService {
public:
    using UpdatedCurrencyList = std::vector<std::shared_ptr<IUpdateCurrencyDisplayValue>>;

    virtual const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const = 0;
    virtual const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const = 0;
    virtual const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const = 0;
    virtual const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const = 0;
    virtual bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) = 0;
    // The list holds the handles raised during this call; none when nothing was tried.
    virtual bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                  std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies) = 0;
    virtual bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) = 0;
};

} // namespace quarnis
