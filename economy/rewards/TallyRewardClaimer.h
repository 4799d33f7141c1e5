#pragma once
// The boot's reward claimer until the currency service creates the global one: a reward tree is
// flattened into its leaves; currency leaves go to the claimer's own tally per currency, every other
// leaf to the leaf claimer registered for it. A tree is claimed all or nothing: TryClaim gives nothing
// unless every leaf can be given. It has no wallet and no displayed values: it composes no claimers
// (the getters give none), the silent forms claim as TryClaim does and raise no handles, and the fake
// forms preview nothing and answer false.

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/IRewardLeafClaimer.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "base/signals/Signal.h"
#include "engine/routines/Routine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class TallyRewardClaimer : public ALoadableServiceManager<IGlobalRewardClaimer>, public IGlobalRewardClaimer {
public:
    // False for none, for a claimed tree and for a tree with a leaf nobody can give (a currency leaf
    // without a known currency among them).
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) override;
    // Gives every leaf and marks the tree claimed; false (and nothing given) unless it can be fully claimed.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override;

    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override { return _noWallet; }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override {
        return _noWallet;
    }
    const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const override { return _noItems; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const override { return _noItems; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _noComposition; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _noComposition; }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) override;
    // Empty lists after a claim that was tried; none when the tree could not be claimed in full.
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition,
                          std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                          std::shared_ptr<UpdatedItemList>& updatedItems) override;
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>&, bool) override { return false; }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool) override { return false; }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool,
                              std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                              std::shared_ptr<UpdatedItemList>& updatedItems) override {
        updatedCurrencies = nullptr;
        updatedItems = nullptr;
        return false;
    }

    // A later registration of the same claimer is ignored; none is ignored.
    void AddLeafClaimer(IRewardLeafClaimer* claimer);
    void RemoveLeafClaimer(IRewardLeafClaimer* claimer);

    // The amount given of a currency, by its unique id.
    int ClaimedAmount(const std::string& currencyID) const;
    // Dispatched after each claimed tree.
    base::signals::Signal<std::shared_ptr<IRewardInstance>> RewardClaimed;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<IGlobalRewardClaimer>::Fields(v);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;

private:
    static void CollectLeaves(IRewardInstance& reward, std::vector<IRewardInstance*>& leaves);
    IRewardLeafClaimer* ClaimerFor(const IRewardInstance& leaf) const;
    bool CanClaimLeaf(const IRewardInstance& leaf) const;

    std::vector<IRewardLeafClaimer*> _leafClaimers;
    std::map<std::string, int> _claimedCurrencies;
    std::shared_ptr<quarnis::WalletRewardClaimer> _noWallet;
    std::shared_ptr<IItemRewardClaimer> _noItems;
    std::shared_ptr<MultiRewardClaimer> _noComposition;
};

} // namespace quarnis
