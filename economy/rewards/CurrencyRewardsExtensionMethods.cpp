#include "economy/rewards/CurrencyRewardsExtensionMethods.h"

#include "economy/records/CurrencyIntRewardInstance.h"

#include <vector>

namespace quarnis {

namespace {

// The leaves of a reward tree in depth-first order (the reward's own objects, not copies).
void Leaves(const std::shared_ptr<IRewardInstance>& reward, std::vector<std::shared_ptr<IRewardInstance>>& out) {
    if (!reward) return;
    if (const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get())) {
        if (multi->Rewards())
            for (const auto& child : *multi->Rewards()) Leaves(child, out);
        return;
    }
    out.push_back(reward);
}

void AddOrSumUp(MultiRewardInstance& total, const CurrencyAmountInt& amount) {
    if (total.Rewards())
        for (const auto& entry : *total.Rewards()) {
            auto* currency = dynamic_cast<CurrencyIntRewardInstance*>(entry.get());
            if (currency && currency->Amount().CurrencyDefinition() == amount.CurrencyDefinition()) {
                currency->SetAmount(
                    CurrencyAmountInt(amount.CurrencyDefinition(), currency->Amount().Value() + amount.Value()));
                return;
            }
        }
    total.AddReward(std::make_shared<CurrencyIntRewardInstance>(amount));
}

} // namespace

void CurrencyRewardsExtensionMethods::SimplifyAndAdd(MultiRewardInstance& total,
                                                     const std::shared_ptr<IRewardInstance>& reward) {
    std::vector<std::shared_ptr<IRewardInstance>> leaves;
    Leaves(reward, leaves);
    for (const auto& leaf : leaves) {
        const auto* currency = dynamic_cast<const CurrencyIntRewardInstance*>(leaf.get());
        if (!currency) {
            total.AddReward(leaf);
            continue;
        }
        if (currency->Amount().Value() > 0) AddOrSumUp(total, currency->Amount());
    }
}

} // namespace quarnis
