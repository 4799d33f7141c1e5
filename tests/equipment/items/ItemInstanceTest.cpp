// Owned items: clamping when made and read, their six saved members, enchanting, copies and repairs,
// the formatted values, the modifiers of each attribute kind and the three sort orders.
#include "equipment/items/ItemInstance.h"

#include "equipment/items/BoolItemAbilityAttribute.h"
#include "equipment/items/FloatItemAbilityAttribute.h"
#include "equipment/items/IntItemAbilityAttribute.h"
#include "equipment/items/IntItemAttribute.h"
#include "equipment/items/ItemInstanceComparers.h"

#include "tests/equipment/EquipmentWorld.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using InventorySystem::ItemInstance;
using ItemInstanceTest = EquipmentWorld;

// A preset that gives one fixed value for one (grade, level) and another for the rest.
class FixedGrowth : public FloatItemGrowthPreset {
public:
    float now = 0, next = 0;
    // No item has grade -1 once it is clamped, so a preset gives the first value everywhere until
    // a test names the grade and level for the second.
    int nextGrade = -1, nextLevel = -1;
    float GetValue(const ItemRarityDefinition*, int grade, int level) const override {
        return grade == nextGrade && level == nextLevel ? next : now;
    }
};

// Read values are clamped against the current rarity and not the base one: the rare limits turn
// level 80 and grade 9 into 30 and 3, where common would give 10 and 1. The extras of 4 pass
// unchanged, since there is no price beyond the last grade.
TEST_F(ItemInstanceTest, IsClampedWhenMadeAndWhenReadFromItsSixMembers) {
    const ItemPtr low = Item(sword, common, 0, -1);
    EXPECT_EQ(low->Level(), 1);
    EXPECT_EQ(low->Grade(), 0);
    const ItemPtr high = Item(sword, common, 99, 7);
    EXPECT_EQ(high->Level(), 10);
    EXPECT_EQ(high->Grade(), 1);
    EXPECT_EQ(high->BaseRarity(), common);
    EXPECT_EQ(high->ExtraExpTokens(), 0);

    const nlohmann::json written = nlohmann::json::parse(JsonFileStorageUtils::Serialize(*high));
    EXPECT_EQ(written, nlohmann::json::parse(R"({"definition":"Sword","baseRarity":"01_Common","rarity":"01_Common",
        "level":10,"grade":1,"extraExpTokenValue":0})"));
    auto read = JsonFileStorageUtils::GetJsonSerializer().Deserialize<std::shared_ptr<ItemInstance>>(
        R"({"definition":"Sword","baseRarity":"01_Common","rarity":"03_Rare","level":80,"grade":9,
            "extraExpTokenValue":4})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Definition(), sword);
    EXPECT_EQ(read->BaseRarity(), common);
    EXPECT_EQ(read->Rarity(), rare);
    EXPECT_EQ(read->Level(), 30);
    EXPECT_EQ(read->Grade(), 3);
    EXPECT_EQ(read->ExtraExpTokens(), 4);
    EXPECT_EQ(read->ToString(), "Sword (03_Rare, lv.30, gd.3)");
}

// A rarity that does not resolve is still an object that carries the saved id, so the id can be
// named afterwards. Its limits are unknown, which is why the level stays at 80.
TEST_F(ItemInstanceTest, AnItemWhoseIdsNoLongerResolveIsInvalidAndNamedSo) {
    auto read = JsonFileStorageUtils::GetJsonSerializer().Deserialize<std::shared_ptr<ItemInstance>>(
        R"({"definition":"Sword","rarity":"42_Gone","level":80})");
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->IsValid());
    EXPECT_EQ(read->Rarity()->SaveID(), "42_Gone");
    EXPECT_EQ(read->Level(), 80) << "nothing is clamped against a rarity that is not there";
    EXPECT_EQ(read->ToString(), "Invalid item");
}

// Common ends at grade 1, so the item can go up to rare, where it starts again at grade 0. The
// second call finds grade 0 of 3 and does nothing.
TEST_F(ItemInstanceTest, EnchantingTheRarityGivesTheNextAtGradeZeroKeepingLevelBaseAndExtras) {
    LoadInventory();
    const ItemPtr item = Item(sword, common, 7, 1);
    item->SetExtraExpTokens(6);
    ASSERT_TRUE(item->CanEnchantRarity());
    // The equipment service hears of the change with the item, once.
    std::vector<ItemPtr> changed;
    inventory->ItemChanged.AddListener(base::signals::Signal<ItemPtr>::Callback::FromLambda(
        [&changed](ItemPtr heard) { changed.push_back(std::move(heard)); }));
    item->EnchantRarity();
    EXPECT_EQ(changed, std::vector<ItemPtr>{item});
    EXPECT_EQ(item->Rarity(), rare);
    EXPECT_EQ(item->Grade(), 0);
    EXPECT_EQ(item->Level(), 7);
    EXPECT_EQ(item->BaseRarity(), common);
    EXPECT_EQ(item->ExtraExpTokens(), 6);
    // Below its maximum grade nothing happens.
    item->EnchantRarity();
    EXPECT_EQ(item->Rarity(), rare);
    // A definition that does not allow the next rarity has none.
    sword->rarityFilter = ListFilterType::Whitelist;
    sword->rarities = {common};
    EXPECT_FALSE(Item(sword, common, 1, 1)->HasNextRarity());

    // A copy takes the current rarity as its base, here rare, while the item it was made from
    // keeps common.
    const ItemPtr copy = item->GetCopy();
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->BaseRarity(), rare);
    EXPECT_EQ(copy->Rarity(), rare);
    EXPECT_EQ(copy->Level(), 7);
    EXPECT_EQ(copy->ExtraExpTokens(), 6);
}

// The list of heard items is never cleared, so it grows by one with each setter: a setter that
// signalled twice, or not at all, would show at its own step.
TEST_F(ItemInstanceTest, EachSetterOfLevelGradeAndTokensTellsTheEquipmentServiceOnce) {
    LoadInventory();
    const ItemPtr item = Item(sword, common, 1, 0);
    std::vector<ItemPtr> changed;
    inventory->ItemChanged.AddListener(base::signals::Signal<ItemPtr>::Callback::FromLambda(
        [&changed](ItemPtr heard) { changed.push_back(std::move(heard)); }));
    item->SetLevel(3);
    EXPECT_EQ(changed.size(), 1u);
    item->SetGrade(1);
    EXPECT_EQ(changed.size(), 2u);
    item->SetExtraExpTokens(4);
    EXPECT_EQ(changed, (std::vector<ItemPtr>{item, item, item}));
    EXPECT_EQ(item->Level(), 3);
    EXPECT_EQ(item->Grade(), 1);
    EXPECT_EQ(item->ExtraExpTokens(), 4);
}

// Enchant stores the target grade and extras as given and may skip grades: from 0 to 2 the item is
// worth its base 5, the prices 10 and 20 and the extras 15, so 50. The call with 3 brings it to
// the maximum, and the one after it is ignored even though it names a lower grade.
TEST_F(ItemInstanceTest, EnchantStoresTheGivenValuesBelowTheMaximumGradeOnly) {
    const ItemPtr item = Item(sword, rare, 1, 0);
    item->Enchant(2, 15);
    EXPECT_EQ(item->Grade(), 2);
    EXPECT_EQ(item->ExtraExpTokens(), 15);
    EXPECT_EQ(item->GetTotalExpTokenValue(), 5 + 10 + 20 + 15);
    item->Enchant(3, 0);
    item->Enchant(1, 1);
    EXPECT_EQ(item->Grade(), 3) << "at the maximum grade an enchantment changes nothing";
    EXPECT_EQ(item->GetNeededTokensForMaxUpgrade(), 0);
}

// Extras that reach the next price would already pay for the grade, so they end at that price
// minus one: at grade 1 the price is 20 and 50 becomes 19. At grade 3 there is no next price and
// 40 stays.
TEST_F(ItemInstanceTest, RepairingMakesExtrasOneBelowTheNextPriceAndNegativeExtrasZero) {
    struct Case {
        int grade, extras, repaired;
    };
    // Rare: prices 10, 20, 30 for grades 1, 2, 3; none beyond 3.
    const Case cases[] = {{0, 10, 9}, {0, 9, 9}, {1, 50, 19}, {2, -3, 0}, {3, 40, 40}};
    for (const Case& c : cases) {
        const ItemPtr item = Item(sword, rare, 1, c.grade);
        item->SetExtraExpTokens(c.extras);
        item->FixProperties();
        EXPECT_EQ(item->ExtraExpTokens(), c.repaired) << c.grade << " " << c.extras;
    }
}

// Each value is cut to a whole number before the difference is taken: 12 and 15 give +3, where
// cutting the difference of 2.5 would give 2. 12.1 and 12.9 are both shown as 12, so there is no
// change to show.
TEST_F(ItemInstanceTest, TheNextValueTextIsTheRoundedDownDifferenceWithItsSign) {
    struct Case {
        float now, next;
        bool changed;
        std::string text;
    };
    const Case cases[] = {{12.7f, 15.2f, true, "+3%"}, {15.2f, 12.7f, true, "-3%"}, {12.1f, 12.9f, false, ""}};
    for (const Case& c : cases) {
        auto preset = engine::Asset::CreateInstance<FixedGrowth>();
        preset->now = c.now;
        preset->next = c.next;
        preset->nextGrade = 1;
        preset->nextLevel = 4;
        FloatItemAttribute attribute;
        attribute.growthPreset = preset;
        attribute.suffix = "%";
        // Filled beforehand, so the last case shows that the text is emptied when the method
        // returns false.
        std::string text = "stale";
        EXPECT_EQ(attribute.TryGetFormattedNextValue(*Item(sword, rare, 4, 0), 1, 4, text), c.changed) << c.now;
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(attribute.GetFormattedValue(*Item(sword, rare, 4, 0)), std::to_string(static_cast<int>(c.now)) + "%");
    }
}

// An int attribute and an int ability effect write on the same stat under the same slot name, and
// the two do not add up: a growth of 2.5 leaves 2, not 4. The float effect keeps the unrounded
// value, and the bool effect takes no preset and is simply on.
TEST_F(ItemInstanceTest, EachKindWritesUnderTheSlotIntRoundingHalvesToEvenAndTheSwitchOn) {
    auto count = engine::Asset::CreateInstance<TestIntStat>();
    auto shield = engine::Asset::CreateInstance<TestBoolStat>();
    auto halves = engine::Asset::CreateInstance<FixedGrowth>();
    auto intAttribute = std::make_shared<IntItemAttribute>();
    intAttribute->attribute = count;
    intAttribute->growthPreset = halves;
    auto percent = std::make_shared<FloatItemAbilityAttribute>(damage);
    percent->growthPreset = halves;
    percent->attributeType = FloatAttributeModifierType::Percentage;
    ItemAbility ability;
    // Locked until legendary, yet applied: the preset decides what the effect is worth.
    ability.unlockedSinceRarity = legendary;
    auto abilityCount = std::make_shared<IntItemAbilityAttribute>(count);
    abilityCount->growthPreset = halves;
    ability.attributes = {std::make_shared<BoolItemAbilityAttribute>(shield), percent, abilityCount};
    auto definition = Definition("Shield", weapon);
    // The second attribute has neither a stat nor a preset; applying has to pass over it and still
    // reach the abilities.
    definition->attributes = {intAttribute, std::make_shared<FloatItemAttribute>()};
    definition->abilities = {ability};

    struct Case {
        float growth;
        int rounded;
    };
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}}) {
        halves->now = c.growth;
        Item(definition, common)->ApplyAttributes(ItemSlotType::Boots);
        std::int32_t value = -1;
        EXPECT_TRUE(count->TryGetValueModifier("Boots", value));
        EXPECT_EQ(value, c.rounded) << c.growth;
        float percentValue = 0;
        EXPECT_TRUE(damage->TryGetValueModifier("Boots", percentValue, FloatAttributeModifierType::Percentage));
        EXPECT_EQ(percentValue, c.growth);
        bool on = false;
        EXPECT_TRUE(shield->TryGetModifier("Boots", on));
        EXPECT_TRUE(on);
    }
    // Without a preset an attribute writes 0.
    count->Clear();
    definition->attributes = {};
    definition->abilities[0].attributes = {std::make_shared<IntItemAbilityAttribute>(count)};
    Item(definition, common)->ApplyAttributes(ItemSlotType::Pet);
    std::int32_t value = -1;
    EXPECT_TRUE(count->TryGetValueModifier("Pet", value));
    EXPECT_EQ(value, 0);
}

// An attribute without an unlock rarity is there from the start. The lists keep the order of the
// definition, but the next unlock is chosen by rarity: from common it is rare, although the
// legendary attribute stands first, and both rare attributes come together.
TEST_F(ItemInstanceTest, AttributesAreListedFromTheirUnlockRarityAndTheNextUnlocksAreTheLowestAbove) {
    auto always = std::make_shared<FloatItemAttribute>();
    auto fromRare = std::make_shared<FloatItemAttribute>();
    fromRare->unlockedSinceRarity = rare;
    auto fromLegendary = std::make_shared<FloatItemAttribute>();
    fromLegendary->unlockedSinceRarity = legendary;
    auto alsoRare = std::make_shared<FloatItemAttribute>();
    alsoRare->unlockedSinceRarity = rare;
    sword->attributes = {fromLegendary, always, fromRare, alsoRare};
    using List = ItemDefinition::AttributeList;
    EXPECT_EQ(sword->GetAllAttributesForRarity(common.get()), List{always});
    EXPECT_EQ(sword->GetAllAttributesForRarity(rare.get()), (List{always, fromRare, alsoRare}));
    EXPECT_EQ(sword->GetNextUnlockingAttributeRarity(common.get()), rare);
    EXPECT_EQ(sword->GetNextUnlockedAttributes(common.get()), (List{fromRare, alsoRare}));
    EXPECT_EQ(sword->GetNextUnlockedAttributes(rare.get()), List{fromLegendary});
    EXPECT_EQ(sword->GetNextUnlockingAttributeRarity(legendary.get()), nullptr);
    EXPECT_TRUE(sword->GetNextUnlockedAttributes(legendary.get()).empty());
}

// An empty list means opposite things: a whitelist without entries allows no rarity, a blacklist
// without entries allows all three. A filter value outside the enumeration throws instead of
// picking one of the two.
TEST_F(ItemInstanceTest, RarityFiltersAllowListedOrUnlistedRarities) {
    sword->rarityFilter = ListFilterType::Whitelist;
    sword->rarities = {};
    EXPECT_TRUE(sword->GetAvailableRarities().empty());
    sword->rarityFilter = ListFilterType::Blacklist;
    EXPECT_EQ(sword->GetAvailableRarities(), (std::vector<RarityPtr>{common, rare, legendary}));
    sword->rarities = {rare};
    EXPECT_EQ(sword->GetAvailableRarities(), (std::vector<RarityPtr>{common, legendary}));
    sword->rarityFilter = static_cast<ListFilterType>(7);
    EXPECT_THROW(sword->IsRarityAvailable(rare), std::out_of_range);
}

// Ties are broken step by step: among the items of level 9 the legendary one comes first, then the
// rare one with grade 2, then the ring before the sword.
TEST_F(ItemInstanceTest, TheComparersSortByTheirKeysWithMissingItemsLast) {
    band->type = ring;
    const ItemPtr commonTen = Item(band, common, 10), legendaryNine = Item(sword, legendary, 9),
                  rareGraded = Item(sword, rare, 9, 2), rareSword = Item(sword, rare, 9, 0),
                  rareBand = Item(band, rare, 9, 0);
    const std::vector<ItemPtr> items = {rareSword, nullptr, legendaryNine, rareBand, commonTen, rareGraded};
    const auto sorted = [&items](const AItemInstanceComparer& comparer) {
        std::vector<ItemPtr> copy = items;
        // The sort has to be stable, because rareBand and commonTen are equal by token value and
        // keep their list order. The comparer is wrapped in a reference, since passing the base
        // type by value would cut off the derived part.
        std::stable_sort(copy.begin(), copy.end(), std::cref(comparer));
        return copy;
    };
    EXPECT_EQ(ItemInstanceComparers::LevelComparer().UniqueId(), "Level");
    EXPECT_EQ(sorted(ItemInstanceComparers::LevelComparer()),
              (std::vector<ItemPtr>{commonTen, legendaryNine, rareGraded, rareBand, rareSword, nullptr}));
    EXPECT_EQ(sorted(ItemInstanceComparers::RarityComparer()),
              (std::vector<ItemPtr>{legendaryNine, rareGraded, rareBand, rareSword, commonTen, nullptr}));
    // Tokens: legendary 80, rare graded 35, then three of 5: the rings in list order, then the weapon.
    EXPECT_EQ(sorted(ItemInstanceComparers::TokenValueComparer()),
              (std::vector<ItemPtr>{legendaryNine, rareGraded, rareBand, commonTen, rareSword, nullptr}));
    // An item compared with itself has to give 0, as sorting needs an order in which nothing comes
    // before itself.
    EXPECT_EQ(ItemInstanceComparers::RarityComparer().Compare(commonTen, commonTen), 0);
}

// The remote entry gives 1 + 1 x 2 + 1 x 1 = 4 for level 2 and grade 1, the authored one 34. An
// empty list under the right key is refused with a warning and the authored values stay; a text
// without the key leaves the preset alone silently.
TEST_F(ItemInstanceTest, AGrowthPresetTakesARemoteListWithEntriesAndKeepsItsOwnOtherwise) {
    growth->rarityPresetsRemoteDefinition.RemoteId = "item_growth";
    // The id names the remote value and the key tree the path inside its JSON, which is why the
    // text with Axe alone does not reach this preset.
    growth->rarityPresetsRemoteDefinition.RemoteKeyTree = {"Sword"};
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {growth};
    GlobalData::RegisterData(table);
    struct Case {
        const char* remote;
        float rareLevelTwo; // the value of a rare item at level 2, grade 1 afterwards
        bool warned;
    };
    // The authored rare entry: 20 + 2 x 2 + 10 x 1.
    const Case cases[] = {
        {R"({"Sword":[{"rarity":"03_Rare","baseValue":1,"levelIncrement":1,"gradeIncrement":1}]})", 4.0f, false},
        {R"({"Sword":[]})", 34.0f, true},
        {R"({"Axe":[]})", 34.0f, false},
        {nullptr, 34.0f, false}}; // the remote configuration holds no such key: the usual case
    // Kept as a copy, since the first case replaces the preset's list; without restoring it the
    // later cases would find 4 and not 34.
    const auto authored = growth->rarityPresets;
    // Once the fetch has finished, every rebuild of the table answers the bindings at once.
    RemoteConfigFetcher::FinishWithoutFetch();
    for (const Case& c : cases) {
        growth->rarityPresets = authored;
        const std::string name = c.remote ? c.remote : "no key";
        // Removes the text of the case before, so the last case really has no such key.
        table->DefaultValues.clear();
        if (c.remote) table->DefaultValues = {{"item_growth", c.remote}};
        engine::LogCapture log;
        table->Init(nullptr);
        EXPECT_EQ(growth->GetValue(rare.get(), 1, 2), c.rareLevelTwo) << name;
        EXPECT_EQ(log.Contains("[SimpleFloatItemGrowthPreset]"), c.warned) << name;
        EXPECT_FALSE(log.Contains("[RemoteDataValueUpdater]")) << name;
    }
    EXPECT_EQ(growth->GetValue(legendary.get(), 3, 9), 0.0f) << "a rarity without an entry gives 0";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
