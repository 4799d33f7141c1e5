#pragma once
// The global reward claimer: four compositions of the wallet, item and skill claimers, one per form.
// The currency service makes it once its global wallet exists and hands it the claimers through
// Initialize; until then (and whenever no currency service is registered) every claim answers false.
// A silent call collects the display handles raised during that call only.

#include "economy/rewards/ARewardClaimer.h"
#include "economy/rewards/FakeWalletRewardClaimer.h"
#include "economy/rewards/IClaimCurrencyRewardUpdateValue.h"
#include "economy/rewards/IItemRewardClaimer.h"
#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"

#include "core/services/AService.h"

#include <memory>

namespace quarnis {

class GlobalRewardClaimer : public AService<IGlobalRewardClaimer>, public IGlobalRewardClaimer {
public:
    // Stores the claimers and builds the four compositions: normal (wallet, item, skill), silent (silent
    // wallet, item, skill), fake (fake wallet, fake item) and silent fake (silent fake wallet, fake
    // item). Each item claimer serves its normal and its silent property. A missing claimer is an
    // std::invalid_argument error; a second call an std::logic_error (the claimers stay for good).
    void Initialize(std::shared_ptr<quarnis::WalletRewardClaimer> currencyRewardClaimer,
                    std::shared_ptr<quarnis::WalletRewardClaimer> silentCurrencyRewardClaimer,
                    std::shared_ptr<IItemRewardClaimer> itemRewardClaimer,
                    std::shared_ptr<FakeWalletRewardClaimer> fakeCurrencySilentRewardClaimer,
                    std::shared_ptr<FakeWalletRewardClaimer> fakeCurrencyRewardClaimer,
                    std::shared_ptr<IItemRewardClaimer> fakeItemRewardClaimer,
                    std::shared_ptr<ARewardClaimer> skillRewardClaimer);

    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override {
        return _walletRewardClaimer;
    }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override {
        return _walletSilentRewardClaimer;
    }
    const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const override { return _itemRewardClaimer; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const override { return _itemRewardClaimer; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _rewardClaimer; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _silentRewardClaimer; }
    const std::shared_ptr<MultiRewardClaimer>& RewardFakeClaimer() const { return _rewardFakeClaimer; }
    const std::shared_ptr<MultiRewardClaimer>& RewardSilentFakeClaimer() const { return _rewardSilentFakeClaimer; }
    const std::shared_ptr<FakeWalletRewardClaimer>& WalletFakeClaimer() const { return _walletFakeClaimer; }
    const std::shared_ptr<FakeWalletRewardClaimer>& WalletSilentFakeClaimer() const { return _walletSilentFakeClaimer; }
    const std::shared_ptr<IItemRewardClaimer>& ItemFakeClaimer() const { return _itemFakeClaimer; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentFakeClaimer() const { return _itemFakeClaimer; }
    const std::shared_ptr<ARewardClaimer>& SkillRewardClaimer() const { return _skillRewardClaimer; }

    // Answers without a currency service too; false before Initialize.
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) override;
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) override;
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                          std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                          std::shared_ptr<UpdatedItemList>& updatedItems) override;
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override;
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) override;
    // Without the claim-all condition.
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>& reward);
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) override;
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                              std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                              std::shared_ptr<UpdatedItemList>& updatedItems) override;

    template <class V>
    void Fields(V&) {}

private:
    // Whether a claim may be tried at all: initialized, with a currency service registered.
    bool CanClaim() const;
    // The silent forms: the composition claims while one collector listens on each claimer.
    bool ClaimCollecting(const std::shared_ptr<MultiRewardClaimer>& composition,
                         IClaimCurrencyRewardUpdateValue& wallet, IItemRewardClaimer& items,
                         const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                         std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                         std::shared_ptr<UpdatedItemList>& updatedItems);

    std::shared_ptr<quarnis::WalletRewardClaimer> _walletRewardClaimer;
    std::shared_ptr<quarnis::WalletRewardClaimer> _walletSilentRewardClaimer;
    std::shared_ptr<FakeWalletRewardClaimer> _walletFakeClaimer;
    std::shared_ptr<FakeWalletRewardClaimer> _walletSilentFakeClaimer;
    std::shared_ptr<IItemRewardClaimer> _itemRewardClaimer;
    std::shared_ptr<IItemRewardClaimer> _itemFakeClaimer;
    std::shared_ptr<ARewardClaimer> _skillRewardClaimer;
    std::shared_ptr<MultiRewardClaimer> _rewardClaimer;
    std::shared_ptr<MultiRewardClaimer> _silentRewardClaimer;
    std::shared_ptr<MultiRewardClaimer> _rewardFakeClaimer;
    std::shared_ptr<MultiRewardClaimer> _rewardSilentFakeClaimer;
};

} // namespace quarnis
