#pragma once
// Operations on reward trees that hold currencies: amounts to leaves, finding and summing currency
// leaves, merging a reward into a running total, multiplying, and the fly-in of claimed currencies.
// The walks descend into multi instances in child order and do not unwrap holders. Sums of int
// leaves stay within the int range (a running total never wraps negative).

#include "economy/rewards/ACurrencyRewardInstance.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyRewardInstance.h"
#include "economy/rewards/ICurrencyRewardDefinition.h"
#include "economy/rewards/ICurrencyRewardInstance.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountDouble.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnis {

class CurrencyRewardsExtensionMethods {
public:
    using CurrencyList = std::vector<std::shared_ptr<ABaseCurrencyDefinition>>;
    using CurrencyLeafList = std::vector<std::shared_ptr<ACurrencyRewardInstance>>;
    using DefinitionList = std::vector<std::shared_ptr<ICurrencyRewardDefinition>>;

    static std::shared_ptr<CurrencyIntRewardInstance> ToRewardInstance(const CurrencyAmountInt& amount);
    static std::shared_ptr<CurrencyDoubleRewardInstance> ToRewardInstance(const CurrencyAmountDouble& amount);
    // None for none or an amount of another class.
    static std::shared_ptr<IRewardInstance> ToRewardInstance(const ICurrencyAmount* amount);
    // The definition's roll: an EmptyRewardInstance when its chance test fails, never none.
    static std::shared_ptr<IRewardInstance>
    ToRewardInstance(const std::shared_ptr<ICurrencyRewardDefinition>& definition);
    // None for an empty list; one element: its roll; several: a new multi instance of every roll in order.
    static std::shared_ptr<IRewardInstance> ToRewardInstance(const DefinitionList& definitions);
    // None for an empty list; else every roll appended to the multi instance (made when none).
    static std::shared_ptr<MultiRewardInstance> ToRewardInstanceAppend(const DefinitionList& definitions,
                                                                       std::shared_ptr<MultiRewardInstance> multi);

    // The currency of every int or double leaf, duplicates kept; the list is made on the first append.
    static std::shared_ptr<CurrencyList> ExtractCurrencyDefinitions(const std::shared_ptr<IRewardInstance>& instance,
                                                                    std::shared_ptr<CurrencyList> destination);
    // One leaf per currency and value type: the tree's first leaf of it, changed to hold the total (the
    // tree is changed). With markAsClaimed every currency leaf is marked, and every multi instance
    // whose children all are.
    static std::shared_ptr<CurrencyLeafList>
    ExtractAndSumUpCurrencyInstances(const std::shared_ptr<IRewardInstance>& instance, bool markAsClaimed,
                                     std::shared_ptr<CurrencyLeafList> destination);
    // Every int or double leaf whose currency is in the search list, once per matching entry.
    static std::shared_ptr<CurrencyLeafList>
    ExtractSpecificCurrencyRewards(const std::shared_ptr<IRewardInstance>& instance, const CurrencyList& search,
                                   std::shared_ptr<CurrencyLeafList> destination);
    static std::shared_ptr<ACurrencyRewardInstance>
    ExtractCurrencyRewardInstance(const std::shared_ptr<IRewardInstance>& instance,
                                  const std::shared_ptr<ABaseCurrencyDefinition>& currency);
    static bool TryExtractCurrencyRewardInstance(const std::shared_ptr<IRewardInstance>& instance,
                                                 const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                                 std::shared_ptr<ICurrencyRewardInstance>& leaf);
    template <class T>
    static bool TryExtractCurrencyRewardInstance(const std::shared_ptr<IRewardInstance>& instance,
                                                 const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                                 std::shared_ptr<CurrencyRewardInstance<T>>& leaf) {
        leaf = std::dynamic_pointer_cast<CurrencyRewardInstance<T>>(
            FindFirst(instance, currency, [](const IRewardInstance& node) {
                return dynamic_cast<const CurrencyRewardInstance<T>*>(&node) != nullptr;
            }));
        return leaf != nullptr;
    }

    // Adds the amount to the multi instance's first leaf of its currency (a new leaf at the end when
    // none), and moves that leaf's change entry up by the same value. The amount must be given
    // (std::invalid_argument).
    static void AddOrSumUpCurrencyReward(MultiRewardInstance& multi, const ICurrencyAmount* amount);
    // False and nothing changed for two currencies; else the source added into the target, change
    // entries merged when both carry one of the same value type.
    static bool TrySumUp(ICurrencyRewardInstance& target, const ICurrencyRewardInstance& source);
    // Every currency once, at its first position, holding the total; other elements keep their order.
    static void SumUpCurrencyRewardInstances(RewardInstanceList* list);
    // The leaves of a copy of the instance with their currencies summed; the instance is not changed.
    static std::shared_ptr<RewardInstanceList>
    FlattenAndSimplifyCurrenciesToList(const std::shared_ptr<IRewardInstance>& instance);
    // That list's single element, a new multi instance over several, an EmptyRewardInstance for none.
    static std::shared_ptr<IRewardInstance>
    FlattenAndSimplifyCurrencies(const std::shared_ptr<IRewardInstance>& instance);
    // Merges a reward into a running total: nothing for none or an EmptyRewardInstance; otherwise each
    // leaf of the reward, in order, is either a currency amount above 0, summed into the total's entry
    // of that currency and of the leaf's claimed state (a new entry at the end, of that state, when it
    // has none), a currency amount of 0 or less, dropped, or any other reward, appended to the total as
    // it is. A total made of claimed rewards thus reads as claimed and is never claimed twice; an
    // unclaimed leaf makes the total unclaimed.
    static void SimplifyAndAdd(MultiRewardInstance& total, const std::shared_ptr<IRewardInstance>& reward);
    // Every currency leaf's amount times the multiplier (nested multi instances only when asked).
    // A product that leaves the int range throws std::overflow_error before any leaf has changed.
    static void MultiplyCurrencies(const std::shared_ptr<IRewardInstance>& instance, float multiplier,
                                   bool includeNestedCurrencies);
    // None for no currency or a currency of another class; an int amount is clamped into the int range.
    static std::shared_ptr<IRewardInstance>
    CreateCurrencyRewardInstance(const std::shared_ptr<ABaseCurrencyDefinition>& currency, std::int64_t amount);
    // Starts the fly-in of every claimed currency (summed per currency) that carries a display handle.
    static void AnimateClaimedCurrencies(const std::shared_ptr<IRewardInstance>& instance,
                                         const engine::Vector3& worldPosition);

private:
    static void AddOrSumUpCurrencyLeaf(MultiRewardInstance& total, const ICurrencyAmount& amount, bool claimed);

    template <class Match>
    static std::shared_ptr<IRewardInstance> FindFirst(const std::shared_ptr<IRewardInstance>& instance,
                                                      const std::shared_ptr<ABaseCurrencyDefinition>& currency,
                                                      const Match& match) {
        if (!instance) return nullptr;
        if (const auto* multi = dynamic_cast<const IMultiRewardInstance*>(instance.get())) {
            if (multi->Rewards())
                for (const auto& child : *multi->Rewards())
                    if (auto found = FindFirst(child, currency, match)) return found;
            return nullptr;
        }
        const auto* leaf = dynamic_cast<const ICurrencyRewardInstance*>(instance.get());
        return leaf && match(*instance) && leaf->CurrencyDefinition() == currency ? instance : nullptr;
    }
};

} // namespace quarnis
