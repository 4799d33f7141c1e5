#include "economy/rewards/GlobalRewardClaimer.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyIntRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalRewardClaimer, "Quarnis.GlobalRewardClaimer", "Quarnis", engine::ScriptBehaviour);

engine::Routine GlobalRewardClaimer::ServiceLoadingRoutine() { co_return; }

void GlobalRewardClaimer::CollectLeaves(IRewardInstance& reward, std::vector<IRewardInstance*>& leaves) {
    if (auto* multi = dynamic_cast<MultiRewardInstance*>(&reward)) {
        if (multi->Rewards())
            for (const std::shared_ptr<IRewardInstance>& child : *multi->Rewards())
                if (child) CollectLeaves(*child, leaves);
        return;
    }
    leaves.push_back(&reward);
}

IRewardLeafClaimer* GlobalRewardClaimer::ClaimerFor(const IRewardInstance& leaf) const {
    for (IRewardLeafClaimer* claimer : _leafClaimers)
        if (claimer->Handles(leaf)) return claimer;
    return nullptr;
}

bool GlobalRewardClaimer::CanClaimLeaf(const IRewardInstance& leaf) const {
    if (auto* currency = dynamic_cast<const CurrencyIntRewardInstance*>(&leaf))
        return currency->Amount().CurrencyDefinition() != nullptr && currency->Amount().CurrencyDefinition()->IsValid();
    IRewardLeafClaimer* claimer = ClaimerFor(leaf);
    return claimer != nullptr && claimer->CanClaim(leaf);
}

bool GlobalRewardClaimer::CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward || reward->IsClaimed()) return false;
    std::vector<IRewardInstance*> leaves;
    CollectLeaves(*reward, leaves);
    return std::all_of(leaves.begin(), leaves.end(), [this](IRewardInstance* leaf) { return CanClaimLeaf(*leaf); });
}

bool GlobalRewardClaimer::TryClaim(const std::shared_ptr<IRewardInstance>& reward) {
    if (!CanBeFullyClaimed(reward)) return false;
    std::vector<IRewardInstance*> leaves;
    CollectLeaves(*reward, leaves);
    for (IRewardInstance* leaf : leaves) {
        if (auto* currency = dynamic_cast<CurrencyIntRewardInstance*>(leaf)) {
            _claimedCurrencies[currency->Amount().GetID()] += currency->Amount().Value();
        } else {
            ClaimerFor(*leaf)->Claim(*leaf);
        }
        leaf->SetIsClaimed(true);
    }
    reward->SetIsClaimed(true);
    RewardClaimed.Dispatch(reward);
    return true;
}

void GlobalRewardClaimer::AddLeafClaimer(IRewardLeafClaimer* claimer) {
    if (claimer == nullptr || std::find(_leafClaimers.begin(), _leafClaimers.end(), claimer) != _leafClaimers.end())
        return;
    _leafClaimers.push_back(claimer);
}

void GlobalRewardClaimer::RemoveLeafClaimer(IRewardLeafClaimer* claimer) {
    _leafClaimers.erase(std::remove(_leafClaimers.begin(), _leafClaimers.end(), claimer), _leafClaimers.end());
}

int GlobalRewardClaimer::ClaimedAmount(const std::string& currencyID) const {
    auto it = _claimedCurrencies.find(currencyID);
    return it != _claimedCurrencies.end() ? it->second : 0;
}

} // namespace quarnis
