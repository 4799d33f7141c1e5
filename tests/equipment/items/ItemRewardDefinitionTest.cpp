/*
 * Rolls items from reward definitions over a small catalogue of four and checks which item comes
 * out, how many come out, and what a definition and its rewards look like as text. A scripted
 * random source stands in for the real one: a test puts the coming picks into it, asks the
 * definition for a reward, then reads back the ranges that were asked for and the number of draws.
 * The catalogue must be filled and the inventory loaded before a roll, and the source is global,
 * so the fixture takes it out again at the end.
 */
#include "equipment/items/ItemRewardDefinition.h"
#include "equipment/items/ItemRewardInstance.h"

#include "economy/rewards/ListFilterType.h"
#include "economy/rewards/RandomAmountMode.h"
#include "economy/rewards/RewardRandom.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/MultiRewardInstance.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include "tests/economy/rewards/ScriptedRewardRandom.h"
#include "tests/equipment/EquipmentWorld.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Sword (weapon, every rarity), band (ring, common only), loop (ring, all but legendary) and axe (weapon,
// legendary only): legendary is allowed by sword and axe, common by sword, band and loop.
class ItemRewardRolls : public EquipmentWorld {
protected:
    ItemRewardRolls() {
        band->rarityFilter = ListFilterType::Whitelist;
        band->rarities = {common};
        // Loop keeps the filter type it was created with, under which the listed rarities are the
        // refused ones. Band and axe switch to a whitelist, where the same list names the only
        // allowed ones.
        loop = Definition("Loop", ring);
        loop->rarities = {legendary};
        axe = Definition("Axe", weapon);
        axe->rarityFilter = ListFilterType::Whitelist;
        axe->rarities = {legendary};
        // The order matters: a pick is an index into the definitions that remain after filtering,
        // in this order. For common these are sword, band and loop, so pick 2 is the loop.
        definitions->Definitions() = {sword, band, loop, axe};
        LoadInventory();
        random = ScriptedRewardRandom::Install();
    }
    // The source is static and would otherwise stay installed for the tests that run after this
    // one.
    ~ItemRewardRolls() override { RewardRandom::SetSource(nullptr); }

    // Gives null for a null reward and for a reward of another kind, since the cast yields null in
    // both cases. Callers can therefore check the item alone.
    static std::shared_ptr<InventorySystem::ItemInstance> ItemOf(const std::shared_ptr<IRewardInstance>& reward) {
        auto item = std::dynamic_pointer_cast<ItemRewardInstance>(reward);
        return item ? item->Item() : nullptr;
    }

    std::shared_ptr<ItemDefinition> loop, axe;
    std::shared_ptr<ScriptedRewardRandom> random;
};

// Walks through every possible pick of every case, so each candidate is shown to be reachable and
// to sit at its expected index.
TEST_F(ItemRewardRolls, TheDrawIsUniformAmongTheDefinitionsAllowingTheRarityOfAnyTypeOrOfTheFixedOne) {
    struct Case {
        const char* name;
        RarityPtr rarity;
        std::shared_ptr<ItemTypeDefinition> type;
        bool overrideType;
        std::vector<std::shared_ptr<ItemDefinition>> candidates;
    };
    // The first row names the ring type but leaves the type open, and sword and axe are still the
    // candidates, though both are weapons. The type counts only when it is fixed.
    const std::vector<Case> cases = {
        {"legendary of any type", legendary, ring, false, {sword, axe}},
        {"common of any type", common, nullptr, false, {sword, band, loop}},
        {"common rings", common, ring, true, {band, loop}},
        {"legendary weapons", legendary, weapon, true, {sword, axe}},
    };
    for (const Case& c : cases) {
        for (std::size_t pick = 0; pick < c.candidates.size(); ++pick) {
            SCOPED_TRACE(std::string(c.name) + " pick " + std::to_string(pick));
            ItemRewardDefinition definition(1, 1, c.rarity, c.type, false, c.overrideType);
            // The ranges pile up over the rolls, so they are cleared before each one. Otherwise
            // the check for exactly one draw would fail from the second pick on.
            random->intRanges.clear();
            random->ints = {static_cast<int>(pick)};
            auto item = ItemOf(definition.GetRewardInstance());
            ASSERT_NE(item, nullptr);
            ASSERT_EQ(random->intRanges.size(), 1u);
            // The upper bound is exclusive: three candidates ask for the range 0 to 3 and can give
            // 0, 1 or 2.
            EXPECT_EQ(random->intRanges[0], std::make_pair(0, static_cast<int>(c.candidates.size())));
            EXPECT_EQ(item->Definition(), c.candidates[pick]);
            EXPECT_EQ(item->Level(), 1);
            EXPECT_EQ(item->Grade(), 0);
            EXPECT_EQ(item->Rarity(), c.rarity);
            EXPECT_EQ(item->BaseRarity(), c.rarity);
        }
    }
}

TEST_F(ItemRewardRolls, NoDefinitionForTheRarityAndTypeGivesNoneWithAnErrorNamingThemAndNoDraw) {
    engine::LogCapture log;
    // Band allows only common and loop refuses legendary, so no ring is left for this definition.
    ItemRewardDefinition fixedRing(1, 1, legendary, ring, false, true);
    EXPECT_EQ(fixedRing.GetRewardInstance(), nullptr);
    EXPECT_TRUE(log.Contains("'05_Legendary'"));
    EXPECT_TRUE(log.Contains("'ItemRing'"));
    // A fixed type that is null matches no definition. It is not the same as an open type, which
    // would find three common candidates here.
    ItemRewardDefinition noType(1, 1, common, nullptr, false, true);
    EXPECT_EQ(noType.GetRewardInstance(), nullptr);
    // Covers both definitions above: an empty candidate list must be noticed before drawing, as
    // there is no index to pick from it.
    EXPECT_EQ(random->draws, 0);
}

TEST_F(ItemRewardRolls, AnAmountOfThreeRollsThreeDistinctItemsInOneMultiReward) {
    ItemRewardDefinition definition(3, 3, common, nullptr, false, false);
    definition.RandomAmountMode = RandomAmountMode::Linear;
    // Common has sword, band and loop as candidates, so these picks give sword, loop, sword. The
    // amount takes none of the three numbers, since its minimum and maximum are both 3; if it did,
    // the second item would not be the loop.
    random->ints = {0, 2, 0};
    auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(definition.GetRewardInstance());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->Rewards()->size(), 3u);
    // Compares instances, not definitions: the two swords share a definition but must be two
    // separate items.
    std::set<InventorySystem::ItemInstance*> items;
    for (const auto& reward : *multi->Rewards()) items.insert(ItemOf(reward).get());
    EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(ItemOf((*multi->Rewards())[1])->Definition(), loop);
    // Same definition and rarity: equal whatever the level.
    auto first = std::dynamic_pointer_cast<ItemRewardInstance>((*multi->Rewards())[0]);
    auto third = std::dynamic_pointer_cast<ItemRewardInstance>((*multi->Rewards())[2]);
    third->Item()->SetLevel(4);
    EXPECT_TRUE(first->RewardEquals(third.get()));
    EXPECT_FALSE(first->RewardEquals(std::dynamic_pointer_cast<ItemRewardInstance>((*multi->Rewards())[1]).get()));
}

// Follows a definition from text to a roll, then sends the rolled reward to text and back. The
// definitions, rarities and types appear in the text by name and must resolve to the very objects
// of the catalogue.
TEST_F(ItemRewardRolls, RemoteTextNamesTheDefinitionAndInstancesKeepTheirItemOnlyWhenThereIsOne) {
    auto read = JsonFileStorageUtils::Deserialize<std::shared_ptr<IRewardDefinition>>(
        R"({"$type":"ItemRewDef","Min":1,"Max":1,"RandomRarity":true,"Rarity":"03_Rare","RandomType":true,)"
        R"("Type":"ItemWeapon"})");
    auto definition = std::dynamic_pointer_cast<ItemRewardDefinition>(read);
    ASSERT_NE(definition, nullptr);
    // The text calls these flags "RandomRarity" and "RandomType", and each is read into the
    // matching override flag with its value unchanged.
    EXPECT_TRUE(definition->OverrideRarity);
    EXPECT_EQ(definition->Rarity, rare);
    EXPECT_TRUE(definition->OverrideType);
    EXPECT_EQ(definition->Type, weapon);

    // Only the sword is a weapon that allows rare, as the axe is legendary only, so 0 is the only
    // possible pick.
    random->ints = {0};
    std::shared_ptr<IRewardInstance> rolled = definition->GetRewardInstance();
    using Leaves = std::vector<std::shared_ptr<IRewardInstance>>;
    // The reward is written through a list of interface pointers, so the text has to carry the
    // "$type" that tells the reader which class to create.
    const std::string text = JsonFileStorageUtils::Serialize(Leaves{rolled});
    EXPECT_NE(text.find(R"("$type":"ItemRew")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ItemSO":{"definition":"Sword")"), std::string::npos) << text;
    const Leaves leaves = JsonFileStorageUtils::Deserialize<Leaves>(text);
    ASSERT_EQ(leaves.size(), 1u);
    auto back = std::dynamic_pointer_cast<ItemRewardInstance>(leaves[0]);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->Item(), nullptr);
    EXPECT_EQ(back->Item()->Definition(), sword);
    EXPECT_EQ(back->Item()->Rarity(), rare);

    // A reward without an item leaves the key out altogether instead of writing a null, while the
    // "clmd" flag is still written when it is false.
    const std::string none = JsonFileStorageUtils::Serialize(Leaves{std::make_shared<ItemRewardInstance>()});
    EXPECT_EQ(none.find("ItemSO"), std::string::npos) << none;
    EXPECT_NE(none.find(R"("clmd":false)"), std::string::npos) << none;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
