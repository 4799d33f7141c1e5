/*
 * Turns items, talents, rewards and currency amounts into the short texts and integers that
 * analytics parameters carry. Single values become colon-separated texts, and lists of them go
 * through JsonList to the shared serializer. Reward trees are read in two ways: leaf by leaf for
 * single currencies and items, or flattened with the currencies merged for groups. Most missing
 * data becomes 0, an empty text or the text null, but GroupGained throws on an amount it cannot
 * express, so its callers need to handle that.
 */
#include "services/gameanalytics/AnalyticsValues.h"

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/talents/AFloatTalentAttribute.h"
#include "equipment/talents/BoolEnablingTalentAttribute.h"
#include "equipment/talents/TalentDefinition.h"

#include "runs/skills/SkillDefinition.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmount.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/rewards/CurrencyRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/ICurrencyRewardInstance.h"
#include "economy/rewards/RewardUtils.h"

#include "persistence/savedata/StageConfig.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quarnis {

namespace {

// Amounts are compared by the id derived from the definition's save id, not by definition pointer,
// so two definition objects with the same id match.
CurrencyID CurrencyOfDefinition(const std::shared_ptr<ABaseCurrencyDefinition>& definition) {
    return definition ? CurrencyUtils::SaveIDtoID(definition->UniqueID()) : CurrencyID::Undefined;
}

} // namespace

std::string AnalyticsValues::JsonList(const Texts& texts) { return JsonFileStorageUtils::Serialize(texts); }

std::string AnalyticsValues::JsonListOrNull(const std::optional<Texts>& texts) {
    return texts ? JsonList(*texts) : std::string(kNull);
}

std::string AnalyticsValues::JsonNumber(int value) { return JsonFileStorageUtils::Serialize(value); }

std::string AnalyticsValues::ItemText(const InventorySystem::ItemInstance& item) {
    return ItemRewardText(item) + ":" + std::to_string(item.Grade()) + ":" + std::to_string(item.Level());
}

std::string AnalyticsValues::ItemRewardText(const InventorySystem::ItemInstance& item) {
    const std::string id = item.Definition() ? item.Definition()->AnalyticsID().ID() : std::string();
    // A missing definition leaves the id empty and a missing rarity reads 0, so an item with
    // neither gives ":0"; the colon stays in place for whoever splits the text.
    const int rarity = item.Rarity() ? item.Rarity()->CompareValue() : 0;
    return id + ":" + std::to_string(rarity);
}

std::string AnalyticsValues::SkillText(const SkillDefinition& skill) {
    return skill.AnalyticsID().ID() + ":" + std::to_string(skill.CurrentLevel());
}

std::string AnalyticsValues::TalentText(TalentDefinition& talent) {
    return talent.AnalyticsID().ID() + ":" + std::to_string(talent.CurrentLevel());
}

std::string AnalyticsValues::TalentCheck(const Talents& talents) {
    if (talents.empty()) return kNull;
    Texts texts;
    texts.reserve(talents.size());
    for (const std::shared_ptr<TalentDefinition>& talent : talents) {
        // A null talent yields a null attribute, so reported can be true only for a talent that
        // exists, which makes the dereference below valid.
        const ATalentAttribute* attribute = talent ? talent->Attribute().get() : nullptr;
        const bool reported = dynamic_cast<const AFloatTalentAttribute*>(attribute) != nullptr ||
                              dynamic_cast<const BoolEnablingTalentAttribute*>(attribute) != nullptr;
        // An unreported talent still takes its place as a JSON null, so the entries keep the
        // positions of the input list.
        texts.push_back(reported ? std::optional<std::string>(TalentText(*talent)) : std::nullopt);
    }
    return JsonList(texts);
}

std::string AnalyticsValues::StageConfigText(const StageConfig& config) {
    Texts texts{config.StageName};
    // Without an enemy configuration the list holds just the stage name.
    if (config.EnemyConfig) texts.insert(texts.end(), config.EnemyConfig->begin(), config.EnemyConfig->end());
    return JsonList(texts);
}

std::int32_t AnalyticsValues::CurrencyGained(const std::shared_ptr<IRewardInstance>& reward, CurrencyID currency) {
    std::optional<std::int32_t> found;
    RewardUtils::ForEachLeaf(reward, [&](const std::shared_ptr<IRewardInstance>& leaf) {
        // Keeps the first match: int leaves of 10 and 5 in the same currency give 10, where
        // GroupGained would give 15.
        if (found) return;
        const auto* amount = dynamic_cast<const CurrencyRewardInstance<int>*>(leaf.get());
        if (amount != nullptr && CurrencyOfDefinition(amount->CurrencyDefinition()) == currency)
            found = amount->Value();
    });
    return found.value_or(0);
}

std::string AnalyticsValues::GroupGained(const std::shared_ptr<IRewardInstance>& reward,
                                         const std::vector<CurrencyID>& group) {
    if (!reward) return kNull;
    // Merging first means a currency's int leaves are already summed, so the search below can stop
    // at the first match.
    const std::shared_ptr<RewardInstanceList> leaves =
        CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrenciesToList(reward);
    const auto isCurrency = [](const std::shared_ptr<IRewardInstance>& leaf) {
        return dynamic_cast<const ICurrencyRewardInstance*>(leaf.get()) != nullptr;
    };
    // Separates a reward without currency from one without this group's currencies: a reward of
    // items alone gives null, while one of gold alone gives ["0","0","0"] for a group of three
    // tokens.
    if (std::none_of(leaves->begin(), leaves->end(), isCurrency)) return kNull;
    Texts texts;
    texts.reserve(group.size());
    for (const CurrencyID currency : group) {
        std::string text = "0";
        for (const std::shared_ptr<IRewardInstance>& leaf : *leaves) {
            const auto* amount = dynamic_cast<const ICurrencyRewardInstance*>(leaf.get());
            if (amount == nullptr || CurrencyOfDefinition(amount->CurrencyDefinition()) != currency) continue;
            const auto* integer = dynamic_cast<const CurrencyRewardInstance<int>*>(leaf.get());
            // Refuses the whole list rather than reporting a wrong amount as "0". The analytics
            // manager builds its parameters inside a try block that turns this into an error log.
            if (integer == nullptr)
                throw std::invalid_argument("the reward's " + amount->CurrencyDefinition()->UniqueID() +
                                            " is not an integer amount");
            text = std::to_string(integer->Value());
            break;
        }
        // One text per group member in group order, so an amount is identified by its position.
        // For a group of three with leaves of 2 and 3 in the first currency, the result is
        // ["5","0","0"].
        texts.emplace_back(std::move(text));
    }
    return JsonList(texts);
}

std::string AnalyticsValues::ItemRewards(const std::shared_ptr<IRewardInstance>& reward) {
    Texts texts;
    RewardUtils::ForEachLeaf(reward, [&texts](const std::shared_ptr<IRewardInstance>& leaf) {
        const auto* item = dynamic_cast<const ItemRewardInstance*>(leaf.get());
        if (item != nullptr && item->Item()) texts.emplace_back(ItemRewardText(*item->Item()));
    });
    return texts.empty() ? std::string(kNull) : JsonList(texts);
}

std::int32_t AnalyticsValues::Spent(const ICurrencyAmount* amount, CurrencyID currency) {
    // A null amount passes through the cast as null and reads 0, so callers need no check of their
    // own.
    const auto* integer = dynamic_cast<const CurrencyAmount<int>*>(amount);
    if (integer == nullptr || CurrencyOfDefinition(integer->CurrencyDefinition()) != currency) return 0;
    return std::max(integer->Value(), 0);
}

CurrencyID AnalyticsValues::CurrencyOf(const ICurrencyAmount& amount) {
    return CurrencyOfDefinition(amount.CurrencyDefinition());
}

std::string AnalyticsValues::SpentText(const ICurrencyAmount& amount) {
    const std::string id = amount.CurrencyDefinition() ? amount.CurrencyDefinition()->UniqueID() : std::string();
    return id + ":" + amount.GetFormattedValue(false);
}

std::int32_t AnalyticsValues::RoundToInt(float value) {
    // NaN would pass through the clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The limits are doubles because a float cannot hold 2147483647 exactly; it would become
    // 2147483648, which does not fit the cast. Infinite values end at the limits too.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(rounded, low, high));
}

} // namespace quarnis
