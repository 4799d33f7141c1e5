#pragma once
// The game's single way of handing out rewards, as far as the economy stands today: a reward tree is
// flattened into its leaves; currency leaves go to the claimer's own tally per currency (the wallets
// come with the currency service), every other leaf to the leaf claimer registered for it. A tree is
// claimed all or nothing: TryClaim gives nothing unless every leaf can be given.

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/IRewardLeafClaimer.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/routines/Routine.h"
#include "platform/signals/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class GlobalRewardClaimer : public ALoadableServiceManager<IGlobalRewardClaimer>, public IGlobalRewardClaimer {
public:
    // False for none, for a claimed tree and for a tree with a leaf nobody can give (a currency leaf
    // without a known currency among them).
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) override;
    // Gives every leaf and marks the tree claimed; false (and nothing given) unless it can be fully claimed.
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override;

    // A later registration of the same claimer is ignored; none is ignored.
    void AddLeafClaimer(IRewardLeafClaimer* claimer);
    void RemoveLeafClaimer(IRewardLeafClaimer* claimer);

    // The amount given of a currency, by its unique id.
    int ClaimedAmount(const std::string& currencyID) const;
    // Dispatched after each claimed tree.
    platform::signals::Signal<std::shared_ptr<IRewardInstance>> RewardClaimed;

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
};

} // namespace quarnis
