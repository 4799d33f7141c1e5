/*
 * Spreads an int currency reward over buckets in shares. Initialize must accept a leaf before
 * FillRewardInstance runs, because each share takes its currency from the kept leaf;
 * CleanupAndReturnResult lets that leaf go. Shares pass through the merging AddRewardAtIndex,
 * which grows a matching leaf in the bucket before it adds another.
 */
#include "economy/rewards/SingleIntCurrencyDivider.h"

#include "economy/records/MultiRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(SingleIntCurrencyDivider, "Quarnis.Rewards.SingleIntCurrencyDivider", "Quarnis",
                     ARewardTypeDivider);

namespace {

// The leaf of that currency grows by the amount.
bool GrowIfSame(const std::shared_ptr<IRewardInstance>& node, const CurrencyIntRewardInstance& leaf) {
    auto* same = dynamic_cast<CurrencyIntRewardInstance*>(node.get());
    if (!same || same->CurrencyDefinition() != leaf.CurrencyDefinition()) return false;
    // Changes the node in place, so whoever shares it sees the new amount: a leaf of 30 that takes
    // a share of 12 becomes 42.
    same->SetValue(same->CurrencyDefinition(), same->Value() + leaf.Value());
    return true;
}

} // namespace

bool SingleIntCurrencyDivider::ShouldApply(const std::shared_ptr<ABaseCurrencyDefinition>& currency) const {
    // Pointers are compared, so a currency is listed only if Currencies holds that same object.
    // With an empty list, Whitelist lets nothing through and Blacklist everything.
    const bool listed = std::find(Currencies.begin(), Currencies.end(), currency) != Currencies.end();
    switch (FilterMode) {
    case CurrencyFilterMode::Whitelist: return listed;
    case CurrencyFilterMode::Blacklist: return !listed;
    default: return true;
    }
}

bool SingleIntCurrencyDivider::Initialize(const std::shared_ptr<IRewardInstance>& reward, int,
                                          const std::shared_ptr<RewardInstanceList>&) {
    auto leaf = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(reward);
    // A refusal leaves the member untouched; only an accepted leaf is stored.
    if (!leaf || !ShouldApply(leaf->CurrencyDefinition())) return false;
    _currencyIntRewardInstance = std::move(leaf);
    return true;
}

void SingleIntCurrencyDivider::FillRewardInstance(int index, int amount, bool) {
    // Each share is a new instance, so later growth in a bucket does not change the kept leaf's
    // value.
    AddRewardAtIndex(
        index, std::make_shared<CurrencyIntRewardInstance>(_currencyIntRewardInstance->CurrencyDefinition(), amount));
}

int SingleIntCurrencyDivider::GetAvailableAmount() const {
    return _currencyIntRewardInstance ? _currencyIntRewardInstance->Value() : 0;
}

std::shared_ptr<RewardInstanceList> SingleIntCurrencyDivider::CleanupAndReturnResult() {
    _currencyIntRewardInstance.reset();
    return ARewardTypeDividerOf<CurrencyIntRewardInstance>::CleanupAndReturnResult();
}

void SingleIntCurrencyDivider::AddRewardAtIndex(int index, const std::shared_ptr<CurrencyIntRewardInstance>& instance) {
    // The index is not checked and must lie within DestList. The reference lets the assignment
    // below fill the list's own slot.
    std::shared_ptr<IRewardInstance>& bucket = (*DestList)[static_cast<std::size_t>(index)];
    if (!bucket) {
        bucket = instance;
        return;
    }
    if (auto* multi = dynamic_cast<MultiRewardInstance*>(bucket.get())) {
        if (multi->Rewards())
            for (const auto& child : *multi->Rewards())
                if (GrowIfSame(child, *instance)) return;
        multi->AddReward(instance);
        return;
    }
    if (GrowIfSame(bucket, *instance)) return;
    // Reached only when the bucket holds a single reward that could not take the amount.
    ARewardTypeDividerOf<CurrencyIntRewardInstance>::AddRewardAtIndex(index, instance);
}

} // namespace quarnis
