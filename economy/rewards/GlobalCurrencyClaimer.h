#pragma once
// The currency-only global claimer: one normal and one silent wallet claimer, each in a composition of
// its own. Without a currency service every claim answers false.

#include "economy/rewards/IGlobalCurrencyClaimer.h"
#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/IRewardInstance.h"

#include "core/services/AService.h"

#include <memory>

namespace quarnis {

class GlobalCurrencyClaimer : public AService<IGlobalCurrencyClaimer>, public IGlobalCurrencyClaimer {
public:
    // A missing claimer is an std::invalid_argument error; a second call an std::logic_error.
    void Initialize(std::shared_ptr<quarnis::WalletRewardClaimer> rewardClaimer,
                    std::shared_ptr<quarnis::WalletRewardClaimer> silentRewardClaimer);

    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override {
        return _walletRewardClaimer;
    }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override {
        return _walletSilentRewardClaimer;
    }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _rewardClaimer; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _silentRewardClaimer; }

    // False before Initialize.
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) override;
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                          std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies) override;
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override;

    template <class V>
    void Fields(V&) {}

private:
    bool CanClaim() const;

    std::shared_ptr<quarnis::WalletRewardClaimer> _walletRewardClaimer;
    std::shared_ptr<quarnis::WalletRewardClaimer> _walletSilentRewardClaimer;
    std::shared_ptr<MultiRewardClaimer> _rewardClaimer;
    std::shared_ptr<MultiRewardClaimer> _silentRewardClaimer;
};

} // namespace quarnis
