/*
 * Claims a reward tree in two passes over its leaves: the first checks that each can be given, the
 * second gives them, so a refusal comes before anything is credited. Currency leaves add to a
 * tally by id, and other leaves go to a registered leaf claimer. The root's claimed flag then
 * blocks a repeated claim, and the silent forms run through the same TryClaim.
 */
#include "economy/rewards/TallyRewardClaimer.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(TallyRewardClaimer, "Quarnis.TallyRewardClaimer", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

// Nothing has to be loaded, so the routine ends on its first step.
engine::Routine TallyRewardClaimer::ServiceLoadingRoutine() { co_return; }

// Collects borrowed pointers, valid only while the tree keeps its children. Only
// MultiRewardInstance is opened; a reward of another type counts as one leaf, and null children
// are skipped.
void TallyRewardClaimer::CollectLeaves(IRewardInstance& reward, std::vector<IRewardInstance*>& leaves) {
    if (auto* multi = dynamic_cast<MultiRewardInstance*>(&reward)) {
        if (multi->Rewards())
            for (const std::shared_ptr<IRewardInstance>& child : *multi->Rewards())
                if (child) CollectLeaves(*child, leaves);
        return;
    }
    leaves.push_back(&reward);
}

IRewardLeafClaimer* TallyRewardClaimer::ClaimerFor(const IRewardInstance& leaf) const {
    // Registration order decides: when several claimers handle a leaf, the one added first gets
    // it.
    for (IRewardLeafClaimer* claimer : _leafClaimers)
        if (claimer->Handles(leaf)) return claimer;
    return nullptr;
}

bool TallyRewardClaimer::CanClaimLeaf(const IRewardInstance& leaf) const {
    // Currency leaves are decided here alone; a registered leaf claimer is not asked about them.
    if (auto* currency = dynamic_cast<const CurrencyIntRewardInstance*>(&leaf))
        return currency->Amount().CurrencyDefinition() != nullptr && currency->Amount().CurrencyDefinition()->IsValid();
    IRewardLeafClaimer* claimer = ClaimerFor(leaf);
    return claimer != nullptr && claimer->CanClaim(leaf);
}

bool TallyRewardClaimer::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward || reward->IsClaimed()) return false;
    std::vector<IRewardInstance*> leaves;
    CollectLeaves(*reward, leaves);
    // all_of is true for an empty list, so a multi instance without children can be claimed.
    return std::all_of(leaves.begin(), leaves.end(), [this](IRewardInstance* leaf) { return CanClaimLeaf(*leaf); });
}

bool TallyRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& reward) {
    if (!CanBeFullyClaimed(reward)) return false;
    std::vector<IRewardInstance*> leaves;
    CollectLeaves(*reward, leaves);
    for (IRewardInstance* leaf : leaves) {
        if (auto* currency = dynamic_cast<CurrencyIntRewardInstance*>(leaf)) {
            // A currency's first claim starts from 0: claims of 50 and then 25 leave 75 under its
            // id.
            _claimedCurrencies[currency->Amount().GetID()] += currency->Amount().Value();
        } else {
            // Used without a null check because CanBeFullyClaimed has just found a claimer for
            // this leaf. That holds only if no Claim call changes the registrations during the
            // loop.
            ClaimerFor(*leaf)->Claim(*leaf);
        }
        leaf->SetIsClaimed(true);
    }
    // CollectLeaves does not list multi instances, so the root needs its own flag. It is set
    // before the dispatch, so a listener that claims the same reward again is refused.
    reward->SetIsClaimed(true);
    RewardClaimed.Dispatch(reward);
    return true;
}

bool TallyRewardClaimer::TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool claimAllCondition) {
    std::shared_ptr<UpdatedCurrencyList> currencies;
    std::shared_ptr<UpdatedItemList> items;
    return TryClaimSilently(reward, claimAllCondition, currencies, items);
}

// Its claims are whole anyway, so the claim-all condition changes nothing.
bool TallyRewardClaimer::TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool,
                                          std::shared_ptr<UpdatedCurrencyList>& updatedCurrencies,
                                          std::shared_ptr<UpdatedItemList>& updatedItems) {
    // Cleared first, so that lists the caller passed in do not survive a failed claim.
    updatedCurrencies = nullptr;
    updatedItems = nullptr;
    if (!TryClaim(reward)) return false;
    updatedCurrencies = std::make_shared<UpdatedCurrencyList>();
    updatedItems = std::make_shared<UpdatedItemList>();
    return true;
}

void TallyRewardClaimer::AddLeafClaimer(IRewardLeafClaimer* claimer) {
    if (claimer == nullptr || std::find(_leafClaimers.begin(), _leafClaimers.end(), claimer) != _leafClaimers.end())
        return;
    // Stored without ownership: a claimer must be removed before it is destroyed.
    _leafClaimers.push_back(claimer);
}

void TallyRewardClaimer::RemoveLeafClaimer(IRewardLeafClaimer* claimer) {
    // A claimer that was not registered, or null, changes nothing.
    _leafClaimers.erase(std::remove(_leafClaimers.begin(), _leafClaimers.end(), claimer), _leafClaimers.end());
}

int TallyRewardClaimer::ClaimedAmount(const std::string& currencyID) const {
    // Uses find because operator[] would add an entry for an unknown id and cannot be called in a
    // const method.
    auto it = _claimedCurrencies.find(currencyID);
    return it != _claimedCurrencies.end() ? it->second : 0;
}

} // namespace quarnis
