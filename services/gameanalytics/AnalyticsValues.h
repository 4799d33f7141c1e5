#pragma once
// The value formats of the game's analytics parameters: texts of items, talents and skills, the
// amounts a reward tree holds and a currency amount spent, and JSON lists of texts (from the shared
// serializer, compact). A list that is absent is the JSON text null.

#include "economy/records/CurrencyID.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class ICurrencyAmount;
class IRewardInstance;
class SkillDefinition;
class TalentDefinition;
struct StageConfig;
namespace InventorySystem {
class ItemInstance;
}

class AnalyticsValues {
public:
    using Texts = std::vector<std::optional<std::string>>;
    using Talents = std::vector<std::shared_ptr<TalentDefinition>>;

    static constexpr const char* kNull = "null";

    // The JSON array of the texts, a JSON null for an absent entry.
    static std::string JsonList(const Texts& texts);
    // The JSON array, or null for none.
    static std::string JsonListOrNull(const std::optional<Texts>& texts);
    // A JSON number's text.
    static std::string JsonNumber(int value);

    // "analytics id:rarity compare value:grade:level".
    static std::string ItemText(const InventorySystem::ItemInstance& item);
    // "analytics id:rarity compare value".
    static std::string ItemRewardText(const InventorySystem::ItemInstance& item);
    // "analytics id:level in the current run".
    static std::string SkillText(const SkillDefinition& skill);
    // "analytics id:current level".
    static std::string TalentText(TalentDefinition& talent);
    // One entry per talent: its text for a float or bool-enabling talent, null for any other; null for
    // none.
    static std::string TalentCheck(const Talents& talents);
    // The stage name, then the enemy entries.
    static std::string StageConfigText(const StageConfig& config);

    // The value of the tree's first int leaf of the currency (leaves are not summed); 0 for none.
    static std::int32_t CurrencyGained(const std::shared_ptr<IRewardInstance>& reward, CurrencyID currency);
    // The tree flattened with its currencies summed, then per currency of the group the amount of its
    // leaf, "0" for none; null when the tree holds no currency leaf. A leaf of the group that is not an
    // int amount throws std::invalid_argument.
    static std::string GroupGained(const std::shared_ptr<IRewardInstance>& reward,
                                   const std::vector<CurrencyID>& group);
    // The item rewards' texts in tree order; null for none.
    static std::string ItemRewards(const std::shared_ptr<IRewardInstance>& reward);

    // The int amount's value, at least 0, when it is an amount of that currency; else 0.
    static std::int32_t Spent(const ICurrencyAmount* amount, CurrencyID currency);
    // The currency of an amount, from its definition's save id; Undefined without one.
    static CurrencyID CurrencyOf(const ICurrencyAmount& amount);
    // "currency unique id:value".
    static std::string SpentText(const ICurrencyAmount& amount);

    // Rounded to the nearest, halves to even, and held within the 32-bit range.
    static std::int32_t RoundToInt(float value);
};

} // namespace quarnis
