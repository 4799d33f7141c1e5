#pragma once
// Divides one int currency leaf (of a currency the filter lets through) over the buckets; a bucket's
// leaf of the same currency takes further units into its amount.

#include "economy/rewards/ARewardTypeDividerOf.h"
#include "economy/rewards/CurrencyFilterMode.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include <memory>
#include <vector>

namespace quarnis {

class SingleIntCurrencyDivider : public ARewardTypeDividerOf<CurrencyIntRewardInstance> {
public:
    CurrencyFilterMode FilterMode = CurrencyFilterMode::NoFilter;
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> Currencies;

    // Whitelist: listed; Blacklist: not listed ; otherwise every currency.
    bool ShouldApply(const std::shared_ptr<ABaseCurrencyDefinition>& currency) const;

    template <class V>
    void Fields(V& v) {
        ARewardTypeDividerOf<CurrencyIntRewardInstance>::Fields(v);
        v("FilterMode", FilterMode);
        v("Currencies", Currencies);
    }

protected:
    bool Initialize(const std::shared_ptr<IRewardInstance>& reward, int count,
                    const std::shared_ptr<RewardInstanceList>& destList) override;
    void FillRewardInstance(int index, int amount, bool fromLeft) override;
    int GetAvailableAmount() const override;
    std::shared_ptr<RewardInstanceList> CleanupAndReturnResult() override;
    using ARewardTypeDividerOf<CurrencyIntRewardInstance>::AddRewardAtIndex;
    // The merging form: an amount of the leaf's currency already in the bucket (alone or as the first
    // such child of its multi instance) grows by the leaf's.
    void AddRewardAtIndex(int index, const std::shared_ptr<CurrencyIntRewardInstance>& instance);

private:
    std::shared_ptr<CurrencyIntRewardInstance> _currencyIntRewardInstance;
};

} // namespace quarnis
