#pragma once
// A definition of a random amount of a currency picked by weight: the rolled amount is the currency's
// value. In JSON "RndMultiCrcRewDef" with "CrcDef" (the weighted currencies) beside the random amount's
// members; read as if made with Min and Max from the text (0 when absent), an empty list, WithoutRandom
// and probability 0, and then filled in.

#include "economy/rewards/ABaseRandomAmountRewardDefinition.h"
#include "economy/rewards/RandomMode.h"
#include "economy/rewards/WeightedDefinitions.h"

#include "economy/records/IRewardInstance.h"

#include "base/json/JsonReadContext.h"
#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonWriteContext.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

class RandomMultiCurrencyRewardDefinition : public ABaseRandomAmountRewardDefinition {
public:
    using WeightedList = std::vector<WeightedDefinitions>;

    WeightedList CurrencyDefinitions;

    RandomMultiCurrencyRewardDefinition() = default;
    explicit RandomMultiCurrencyRewardDefinition(WeightedList list) : CurrencyDefinitions(std::move(list)) {}
    RandomMultiCurrencyRewardDefinition(WeightedList list, int amount)
        : ABaseRandomAmountRewardDefinition(amount, amount), CurrencyDefinitions(std::move(list)) {}
    RandomMultiCurrencyRewardDefinition(WeightedList list, int min, int max)
        : ABaseRandomAmountRewardDefinition(min, max), CurrencyDefinitions(std::move(list)) {}
    RandomMultiCurrencyRewardDefinition(WeightedList list, int min, int max, RandomMode randomMode, float probability)
        : ABaseRandomAmountRewardDefinition(min, max, randomMode, probability), CurrencyDefinitions(std::move(list)) {}

    static const WeightedDefinitions& GetDefaultWeightedDefinition() { return WeightedDefinitions::Default(); }

    // None for a negative amount; a leaf of the picked currency (int or double) with the amount. No
    // currency to pick, or one of another class, is std::out_of_range naming "pickedDefinition".
    std::shared_ptr<IRewardInstance> GetRewardInstance() override;

    template <class V>
    void Fields(V& v) {
        ABaseRandomAmountRewardDefinition::Fields(v);
        v("CurrencyDefinitions", CurrencyDefinitions);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("CrcDef", CurrencyDefinitions);
        ABaseRandomAmountRewardDefinition::JsonMembers(v);
    }

    struct JsonHooks {
        static void Write(base::json::JsonWriteContext& context, const void* object, const std::string* typeName) {
            context.WriteObject(*static_cast<const RandomMultiCurrencyRewardDefinition*>(object), typeName);
        }
        static void Populate(base::json::JsonReadContext& context, void* object) {
            auto& target = *static_cast<RandomMultiCurrencyRewardDefinition*>(object);
            target = RandomMultiCurrencyRewardDefinition({}, 0, 0, RandomMode::WithoutRandom, 0.0f);
            context.PopulateObject(target);
        }
        static constexpr base::json::JsonTypeHooks Table{&Write, &Populate};
    };
};

} // namespace quarnis
