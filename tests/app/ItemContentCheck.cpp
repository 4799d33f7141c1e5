/*
 * Loads the shipped item content and gathers its problems in one list instead of stopping at the
 * first. The rarities, types, stats and remote-updatable assets are read first into sets of known
 * objects, and item definitions, named fields and pricing tables are then held against those sets.
 * References are compared by address, so an asset counts as known only when it is the very object
 * the list holds. An asset that cannot be parsed ends the run and is returned as the single
 * problem.
 */
#include "tests/app/ItemContentCheck.h"

#include "equipment/items/FloatItemAttribute.h"
#include "equipment/items/IntItemAttribute.h"
#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemRaritiesStatic.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemTypeDefinitionsTranslator.h"
#include "equipment/items/ItemTypesStatic.h"
#include "equipment/items/SimpleFloatItemGrowthPreset.h"
#include "equipment/items/TokenCurrencyDefinition.h"

#include "combat/units/PlayerAttributesStatic.h"

#include "economy/records/CurrencyDefinitions.h"

#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace quarnis::test {
namespace {

using Problems = std::vector<ContentProblem>;

// A null result has already been reported with an empty field, which stands for the file as a
// whole, so callers just skip the checks that need the asset.
template <class T>
std::shared_ptr<T> LoadOrReport(const std::string& path, Problems& problems) {
    std::shared_ptr<T> asset = engine::Resources::Load<T>(path);
    if (!asset) problems.push_back({path, "", "no such file"});
    return asset;
}

// Builds the path of a list element from its zero-based index: the third grade is
// "gradeDefinitions[2]", and callers append the member, as in "gradeDefinitions[2].grade".
std::string At(const std::string& field, std::size_t index) { return field + "[" + std::to_string(index) + "]"; }

void CheckRarity(const ItemRarityDefinition& rarity, Problems& problems) {
    const std::string& file = rarity.Path();
    if (rarity.maxLevel < 1) problems.push_back({file, "maxLevel", "below 1"});
    if (rarity.baseExpTokenValue < 0) problems.push_back({file, "baseExpTokenValue", "negative"});
    for (std::size_t i = 0; i < rarity.gradeDefinitions.size(); ++i) {
        const GradeDefinitionItem& grade = rarity.gradeDefinitions[i];
        // A grade must equal its index plus one, so a list 1, 3, 3 gives one problem, at index 1,
        // where 2 was wanted. Gaps, repeats and wrong order are all caught by this one comparison.
        if (grade.grade != static_cast<int>(i) + 1)
            problems.push_back({file, At("gradeDefinitions", i) + ".grade",
                                "grades must run 1.." + std::to_string(rarity.gradeDefinitions.size()) +
                                    " in order; found " + std::to_string(grade.grade)});
        if (grade.expTokenIncrement < 1)
            problems.push_back({file, At("gradeDefinitions", i) + ".expTokenIncrement", "below 1"});
    }
}

// Problems of the type itself are filed under the type's path and those of its rows under the
// pricing table's path. A table used by two types is walked once for each of them.
void CheckPricing(const ItemTypeDefinition& type, Problems& problems) {
    const std::string& file = type.Path();
    if (!type.upgradeMaterial) problems.push_back({file, "upgradeMaterial", "names no currency"});
    if (type.allowedSlots.empty()) problems.push_back({file, "allowedSlots", "no slot"});
    // Without a table there are no rows to walk, so the check ends here; the two problems above
    // are tested first and are still reported.
    if (!type.pricingDefinition) {
        problems.push_back({file, "pricingDefinition", "names no pricing table"});
        return;
    }
    const UpgradePricingDefinition& pricing = *type.pricingDefinition;
    if (pricing.pricing.empty()) problems.push_back({pricing.Path(), "pricing", "the table has no rows"});
    for (std::size_t i = 0; i < pricing.pricing.size(); ++i) {
        const UpgradePricingItem& row = pricing.pricing[i];
        if (row.materialPrice < 0)
            problems.push_back({pricing.Path(), At("pricing", i) + ".materialPrice", "negative"});
        if (row.coinPrice < 0) problems.push_back({pricing.Path(), At("pricing", i) + ".coinPrice", "negative"});
        // Levels must rise strictly from row to row, though gaps are allowed: 1, 5, 5 reports
        // index 2, while 1, 5, 9 passes. The first row has no predecessor to compare with.
        if (i > 0 && row.level <= pricing.pricing[i - 1].level)
            problems.push_back({pricing.Path(), At("pricing", i) + ".level", "levels must ascend"});
    }
}

// What the lists contain, filled by CheckAll before any item is checked. The raw pointers own
// nothing: the loaded lists must outlive this struct's use. The rarities are also kept as a
// vector, since a set of pointers is ordered by address and would make the order of problems vary
// between runs.
struct Known {
    std::set<const ItemRarityDefinition*> rarities;
    std::vector<std::shared_ptr<ItemRarityDefinition>> rarityList;
    std::set<const ItemTypeDefinition*> types;
    std::set<const ADynamicAttribute*> stats;
    std::set<const engine::Asset*> remote;
};

// Follows each attribute of an item to its growth preset, and files problems found inside the
// preset under the preset's own path. It relies on the sets in Known being complete, as an absent
// entry is reported as a bad reference.
void CheckDefinition(const ItemDefinition& definition, const Known& known, Problems& problems) {
    const std::string& file = definition.Path();
    if (!definition.type || !known.types.contains(definition.type.get()))
        problems.push_back({file, "type", "not a type of Items/ItemTypes"});
    // A null entry is reported here too, because nulls are not put into the known rarities.
    for (std::size_t i = 0; i < definition.rarities.size(); ++i)
        if (!known.rarities.contains(definition.rarities[i].get()))
            problems.push_back({file, At("rarities", i), "not a rarity of Items/ItemRarities"});
    // The definition itself is asked which listed rarities it allows, instead of its rarities
    // field being read directly; the presets below must cover exactly these answers.
    std::vector<const ItemRarityDefinition*> allowed;
    for (const auto& rarity : known.rarityList)
        if (definition.IsRarityAvailable(rarity)) allowed.push_back(rarity.get());
    if (allowed.empty()) problems.push_back({file, "rarities", "the item allows no rarity"});
    if (definition.attributes.empty()) problems.push_back({file, "attributes", "the item gives nothing"});
    for (std::size_t i = 0; i < definition.attributes.size(); ++i) {
        const std::string at = At("attributes", i);
        const AItemAttribute* attribute = definition.attributes[i].get();
        if (attribute == nullptr) {
            problems.push_back({file, at, "no attribute"});
            continue;
        }
        if (!attribute->Attribute() || !known.stats.contains(attribute->Attribute().get()))
            problems.push_back({file, at + ".attribute", "not a stat of Stats/PlayerAttributes"});
        // The float and integer attributes each declare their own growthPreset, so the concrete
        // kind has to be found first. An attribute of another kind leaves this null.
        std::shared_ptr<FloatItemGrowthPreset> preset;
        if (const auto* floating = dynamic_cast<const FloatItemAttribute*>(attribute)) preset = floating->growthPreset;
        if (const auto* integer = dynamic_cast<const IntItemAttribute*>(attribute)) preset = integer->growthPreset;
        // Casting a null pointer yields null, so one test covers an unset preset, an attribute of
        // another kind and a preset that is not a SimpleFloatItemGrowthPreset.
        const auto* simple = dynamic_cast<const SimpleFloatItemGrowthPreset*>(preset.get());
        if (simple == nullptr) {
            problems.push_back({file, at + ".growthPreset", "names no growth preset"});
            continue;
        }
        if (!known.remote.contains(simple))
            problems.push_back({simple->Path(), "", "not remote-updatable: missing from Settings/RemoteConfig"});
        for (std::size_t e = 0; e < simple->rarityPresets.size(); ++e)
            if (!known.rarities.contains(simple->rarityPresets[e].rarity.get()))
                problems.push_back({simple->Path(), At("rarityPresets", e) + ".rarity", "not a rarity"});
        // Every allowed rarity needs an entry in the preset. If an item allows three rarities and
        // the preset has entries for two, one problem names the third. Entries for rarities the
        // item does not allow are accepted.
        for (const ItemRarityDefinition* rarity : allowed) {
            const bool present = std::any_of(simple->rarityPresets.begin(), simple->rarityPresets.end(),
                                             [rarity](const auto& entry) { return entry.rarity.get() == rarity; });
            if (!present)
                problems.push_back({simple->Path(), "rarityPresets",
                                    "no entry for " + rarity->SaveID() + ", which " + definition.SaveID() + " allows"});
        }
    }
}

// The order matters: remote assets, stats, rarities and types must be collected before the pricing
// and item checks look them up. A list that fails to load leaves its set empty, so references into
// it are reported as well. The four lists are held by variables of this scope because Known points
// into them until the end.
Problems CheckAll() {
    Problems problems;
    Known known;
    const auto remote = LoadOrReport<RemoteConfigGlobalData>("Settings/RemoteConfig", problems);
    if (remote)
        for (const auto& asset : remote->UpdatedAssets) known.remote.insert(asset.get());
    const auto stats = LoadOrReport<PlayerAttributesStatic>("Stats/PlayerAttributes", problems);
    if (stats) {
        // Unset stats are left out, so a null pointer can never pass as a known stat.
        for (const auto& stat : {stats->health, stats->damage, stats->attackSpeed, stats->critDamage, stats->critChance,
                                 stats->dodgeChance, stats->stunChance, stats->healthRecovery, stats->moveSpeed,
                                 stats->levelUpHeal, stats->lifeSteal, stats->xpGain, stats->coinDrop,
                                 stats->elementalDamage, stats->offlineEarnings, stats->resistance})
            if (stat) known.stats.insert(stat.get());
        if (stats->initialSkill) known.stats.insert(stats->initialSkill.get());
    }

    const auto rarities = LoadOrReport<ItemRarityDefinitionsTranslator>("Items/ItemRarities", problems);
    if (rarities) {
        std::map<int, const ItemRarityDefinition*> byCompareValue;
        for (std::size_t i = 0; i < rarities->Definitions().size(); ++i) {
            const auto& rarity = rarities->Definitions()[i];
            if (!rarity) {
                problems.push_back({"Items/ItemRarities", At("Definitions", i), "no rarity"});
                continue;
            }
            // The insertion fails when the value is already taken, so the later rarity is the one
            // reported: values 1, 2, 2 give one problem, for the third. That rarity is still
            // recorded as known below, which keeps items that use it from being reported too.
            if (!byCompareValue.emplace(rarity->compareValue, rarity.get()).second)
                problems.push_back({rarity->Path(), "compareValue", "shared with another rarity"});
            known.rarities.insert(rarity.get());
            known.rarityList.push_back(rarity);
            CheckRarity(*rarity, problems);
        }
    }
    if (const auto named = LoadOrReport<ItemRaritiesStatic>("Items/ItemRaritiesStatic", problems)) {
        // Each member is paired with its field name so that the problem can say which one is unset
        // or points outside the list.
        const std::pair<const char*, ItemRaritiesStatic::RarityPtr> fields[] = {
            {"common", named->common}, {"grand", named->grand},         {"rare", named->rare},
            {"epic", named->epic},     {"legendary", named->legendary}, {"mythic", named->mythic}};
        for (const auto& [field, rarity] : fields)
            if (!rarity || !known.rarities.contains(rarity.get()))
                problems.push_back({"Items/ItemRaritiesStatic", field, "not a rarity of Items/ItemRarities"});
    }

    const auto types = LoadOrReport<ItemTypeDefinitionsTranslator>("Items/ItemTypes", problems);
    const auto namedTypes = LoadOrReport<ItemTypesStatic>("Items/ItemTypesStatic", problems);
    if (types)
        for (const auto& type : types->Definitions())
            if (type) known.types.insert(type.get());
    if (namedTypes) {
        // The placeholder type must be listed like the others; only the pricing check further down
        // leaves it out.
        const std::pair<const char*, ItemTypesStatic::TypePtr> fields[] = {
            {"unknown", namedTypes->unknown}, {"armor", namedTypes->armor},   {"weapon", namedTypes->weapon},
            {"ring", namedTypes->ring},       {"amulet", namedTypes->amulet}, {"boots", namedTypes->boots},
            {"pet", namedTypes->pet}};
        for (const auto& [field, type] : fields)
            if (!type || !known.types.contains(type.get()))
                problems.push_back({"Items/ItemTypesStatic", field, "not a type of Items/ItemTypes"});
    }
    if (types) {
        for (const auto& type : types->Definitions()) {
            // The placeholder type stands for an item of any type: it is never levelled.
            if (!type || (namedTypes && type == namedTypes->unknown)) continue;
            CheckPricing(*type, problems);
            // A missing table was already reported by CheckPricing, so only an existing one is
            // looked up among the remote assets.
            if (type->pricingDefinition && !known.remote.contains(type->pricingDefinition.get()))
                problems.push_back(
                    {type->pricingDefinition->Path(), "", "not remote-updatable: missing from Settings/RemoteConfig"});
        }
    }

    if (const auto definitions = LoadOrReport<ItemDefinitionsTranslator>("Items/ItemDefinitions", problems)) {
        for (std::size_t i = 0; i < definitions->Definitions().size(); ++i) {
            const auto& definition = definitions->Definitions()[i];
            if (!definition)
                problems.push_back({"Items/ItemDefinitions", At("Definitions", i), "no item definition"});
            else
                CheckDefinition(*definition, known, problems);
        }
    }

    if (const auto currencies = LoadOrReport<CurrencyDefinitions>("Currencies/CurrencyDefinitions", problems)) {
        int tokens = 0;
        for (const auto& currency : currencies->Definitions()) {
            // Currencies of other kinds, and null entries, fail this cast and are passed over.
            // Only the tokens are counted, since at least one must exist.
            const auto* token = dynamic_cast<const TokenCurrencyDefinition*>(currency.get());
            if (token == nullptr) continue;
            ++tokens;
            if (token->tokenValue < 1) problems.push_back({token->Path(), "tokenValue", "below 1"});
        }
        if (tokens == 0) problems.push_back({"Currencies/CurrencyDefinitions", "Definitions", "no token currency"});
    }
    return problems;
}

} // namespace

// Problems gathered before a format error are lost with the unwinding of CheckAll, so the caller
// then sees just the file and field that failed to parse. Exceptions of other types pass through
// to the caller.
std::vector<ContentProblem> ItemContentCheck::Check() {
    try {
        return CheckAll();
    } catch (const engine::AssetFormatError& error) {
        return {{error.File(), error.Field(), error.what()}};
    }
}

} // namespace quarnis::test
