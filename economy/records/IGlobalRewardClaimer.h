#pragma once
// The game's single way of handing out rewards: a reward tree is routed leaf by leaf to the wallet, item
// and skill claimers, in one of four forms. Normal: saved and shown at once. Silent: saved now, shown when
// the returned display handles are applied. Fake: a preview that moves displayed values only. Silent fake:
// display handles only. The composed claimers are held by the service; a caller may keep them.

#include "economy/records/IRewardInstance.h"
#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include "core/services/IService.h"

#include <memory>
#include <vector>

namespace quarnis {

class IItemRewardClaimer;
class IUpdateItemDisplayValue;
class MultiRewardClaimer;
class WalletRewardClaimer;

class IGlobalRewardClaimer : public IService {
public:
    using UpdatedCurrencyList = std::vector<std::shared_ptr<IUpdateCurrencyDisplayValue>>;
    using UpdatedItemList = std::vector<std::shared_ptr<IUpdateItemDisplayValue>>;

    virtual const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const = 0;
    virtual const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const = 0;
    virtual const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const = 0;
    virtual const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const = 0;
    virtual const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const = 0;
    virtual const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const = 0;

    // Whether the normal form (with skills) could grant the whole tree; changes nothing.
    virtual bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) = 0;
    virtual bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) = 0;
    // The lists hold the handles raised during this call, in claim order; both are none when nothing was
    // tried (no currency service, or the claim-all condition refused the tree).
    virtual bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                  std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                                  std::shared_ptr<UpdatedItemList>& updatedItems) = 0;
    virtual bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) = 0;
    virtual bool TryFakeClaim(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) = 0;
    virtual bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) = 0;
    virtual bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                                      std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                                      std::shared_ptr<UpdatedItemList>& updatedItems) = 0;
};

} // namespace quarnis
