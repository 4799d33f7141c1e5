/*
 * Checks the weighted draw of skills from a drop table, together with the asset, the adapter and
 * the reward definition that lead to such a table. Most tests build a table from skills in memory
 * and draw from it, passing flags for locked skills and for duplicates, a filter and, in one case,
 * a random source. Others load authored tables and rewards from the fixture folder. The last one
 * writes a table to JSON and reads it back.
 */
#include "runs/skills/SkillDropTable.h"
#include "runs/skills/SkillDropTableRewardDefinition.h"
#include "runs/skills/SkillStaticDropTable.h"
#include "runs/skills/SkillStaticDropTableAdapter.h"

#include "tests/runs/skills/SkillFixture.h"

#include "persistence/storage/JsonFileStorageUtils.h"

#include "economy/records/IRewardDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/Resources.h"

#include "base/runtime/SystemRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An authored asset that holds one reward definition, as offers and chests do.
class SkillRewardHolder : public engine::Asset {
public:
    // Held through the interface, so the tests below have to cast it to find out which definition
    // was loaded.
    std::shared_ptr<IRewardDefinition> reward;

    template <class V>
    void Fields(V& v) {
        v("reward", reward);
    }
};
ENGINE_REGISTER_TYPE(SkillRewardHolder, "Quarnis.Test.SkillRewardHolder", "QuarnisTests", engine::Asset);

// Hands the bag of every draw the numbers of one seeded generator.
class SharedRandom : public base::runtime::SystemRandom {
public:
    // A draw takes ownership of the generator it is given. This wrapper can be handed over and
    // destroyed each time while the source moves on, so the source must outlive every wrapper.
    explicit SharedRandom(base::runtime::SystemRandom& source) : _source(source) {}
    std::int32_t Next() override { return _source.Next(); }
    double NextDouble() override { return _source.NextDouble(); }

private:
    base::runtime::SystemRandom& _source;
};

class SkillDropTables : public SkillFixture {
protected:
    SkillDropTables() { Load(); }

    // Items made from a skill alone keep the default probability of 1 and the default reduction of
    // 30 percent per level.
    SkillDropTable Table(const std::vector<std::shared_ptr<SkillDefinition>>& skillList) {
        SkillDropTable table;
        for (const auto& skill : skillList) table.skills.emplace_back(skill);
        return table;
    }
};

TEST_F(SkillDropTables, TheDefaultWeightFallsWithTheLevel) {
    SkillCategoryListItem item(Skill("A"));
    // The weight is probability * (1 - level * reduction / 100), never below zero. Level 3 gives 1
    // - 0.9 = 0.1, and level 4 would give -0.2 and is held at 0.
    const std::vector<std::pair<int, float>> cases = {{0, 1.0f}, {1, 0.7f}, {2, 0.4f}, {3, 0.1f}, {4, 0.0f}, {9, 0.0f}};
    for (const auto& [level, weight] : cases) {
        item.skill->CurrentData.level = level;
        EXPECT_FLOAT_EQ(item.Weight(), weight) << level;
    }
    item.probability = 2;
    item.probabilityPerLevelReduction = 50;
    item.skill->CurrentData.level = 1;
    // The reduction scales the probability instead of being subtracted from it: 2 * (1 - 0.5) = 1.
    EXPECT_FLOAT_EQ(item.Weight(), 1.0f);
    // An item without a skill has no level to read and keeps its full probability.
    EXPECT_EQ(SkillCategoryListItem().Weight(), 1.0f);
}

TEST_F(SkillDropTables, ADrawWithoutDuplicatesNeverGivesAPartialResult) {
    auto a = Skill("A"), b = Skill("B");
    SkillDropTable table = Table({a, b});
    // Three different skills cannot come from two, so the result is empty rather than a list of
    // two. The second argument lets locked skills in and the third allows duplicates.
    EXPECT_TRUE(table.GetRandomSkills(3, false, false, nullptr).empty());
    const auto two = table.GetRandomSkills(2, false, false, nullptr);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    // With duplicates allowed the same two skills are enough to fill three places.
    const auto three = table.GetRandomSkills(3, false, true, nullptr);
    ASSERT_EQ(three.size(), 3u);
    for (const auto& skill : three) EXPECT_TRUE(skill == a || skill == b);
}

TEST_F(SkillDropTables, OnlyEligibleSkillsAreOffered) {
    auto capped = Skill("Capped", 2), locked = Skill("Locked", 0, false), open = Skill("Open"),
         rejected = Skill("Rejected");
    // At level 2 of 2 this skill has nothing left to gain and must not be offered, even when
    // locked skills are let in.
    capped->CurrentData.level = 2;
    SkillDropTable table = Table({capped, locked, open, rejected});
    // An item without a skill at the front must be passed over, both by the draw and before the
    // filter sees it.
    table.skills.insert(table.skills.begin(), SkillCategoryListItem());
    const ISkillDropTable::SkillFilter filter = [&](const auto& skill) { return skill != rejected; };
    // The draws are random, so a single one could miss an ineligible skill by luck. Repeating them
    // makes such a slip likely to show.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(table.GetRandomSkills(1, false, true, filter), (ISkillDropTable::SkillList{open}));
        const auto withLocked = table.GetRandomSkills(2, true, false, filter);
        // Only Open and Locked are left once the capped and rejected ones are gone, so two places
        // without duplicates take exactly these.
        EXPECT_EQ(withLocked.size(), 2u);
        for (const auto& skill : withLocked) EXPECT_TRUE(skill == open || skill == locked);
    }
    // When the filter turns everything down, the single draw gives null.
    EXPECT_EQ(table.GetRandomSkill(false, [](const auto&) { return false; }), nullptr);
}

TEST_F(SkillDropTables, ASeededDrawFollowsTheWeights) {
    auto heavy = Skill("Heavy"), light = Skill("Light");
    // At level 2 the weight is 1 - 0.6 = 0.4 against 1 for Heavy. Out of a sum of 1.4 that makes
    // shares of about 0.286 and 0.714.
    light->CurrentData.level = 2;
    SkillDropTable table = Table({heavy, light});
    // The fixed seed gives the same numbers in every run, so the shares checked below do not vary
    // from one run to the next.
    base::runtime::SystemRandom source(72);
    std::map<std::shared_ptr<SkillDefinition>, int> counts;
    constexpr int Draws = 10000;
    for (int i = 0; i < Draws; ++i) {
        const auto drawn = table.GetRandomSkills(1, false, false, nullptr, std::make_unique<SharedRandom>(source));
        ASSERT_EQ(drawn.size(), 1u);
        ++counts[drawn[0]];
    }
    // With 10000 draws the standard error of a share is about 0.0045, so 0.02 leaves ample room
    // for chance while still telling 0.714 from an even split.
    EXPECT_NEAR(counts[heavy] / static_cast<double>(Draws), 1.0 / 1.4, 0.02);
    EXPECT_NEAR(counts[light] / static_cast<double>(Draws), 0.4 / 1.4, 0.02);
}

TEST_F(SkillDropTables, TheAssetAndItsAdapterForwardToTheTable) {
    auto only = Skill("Only");
    auto asset = engine::Asset::CreateInstance<SkillStaticDropTable>();
    asset->dropTable = Table({only});
    SkillStaticDropTableAdapter adapter;
    // An adapter without a table answers with null for one skill and an empty list for several, so
    // callers need no check of their own.
    EXPECT_EQ(adapter.GetRandomSkill(false, nullptr), nullptr);
    EXPECT_TRUE(adapter.GetRandomSkills(1, false, true, nullptr).empty());
    adapter.dropTable = asset;
    EXPECT_EQ(adapter.GetRandomSkill(false, nullptr), only);
    EXPECT_EQ(asset->GetRandomSkillTest(), only);
    // The duplicate flag has to pass through the adapter and the asset: the only skill fills both
    // places.
    EXPECT_EQ(adapter.GetRandomSkills(2, false, true, nullptr), (ISkillDropTable::SkillList{only, only}));
}

TEST_F(SkillDropTables, AnAuthoredTableNamesItsSkillsByPathAndKeepsTheDefaults) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs/skills");
    const auto asset = engine::Resources::Load<SkillStaticDropTable>("Tables/Arrows");
    ASSERT_NE(asset, nullptr);
    const std::vector<SkillCategoryListItem>& items = asset->dropTable.skills;
    ASSERT_EQ(items.size(), 2u);
    ASSERT_NE(items[0].skill, nullptr);
    ASSERT_NE(items[1].skill, nullptr);
    EXPECT_EQ(items[0].skill->Path(), "Skills/FireArrow");
    // The first item carries values of its own, while the second shows the defaults of 1 and 30.
    EXPECT_FLOAT_EQ(items[0].probability, 2.5f);
    EXPECT_FLOAT_EQ(items[0].probabilityPerLevelReduction, 10);
    EXPECT_EQ(items[1].skill->Path(), "Skills/FreezeArrow");
    EXPECT_FLOAT_EQ(items[1].probability, 1);
    EXPECT_FLOAT_EQ(items[1].probabilityPerLevelReduction, 30);
    // Neither skill is available in this run: only the authors' check, which allows that, draws one.
    EXPECT_EQ(asset->GetRandomSkill(false, nullptr), nullptr);
    const std::shared_ptr<SkillDefinition> drawn = asset->GetRandomSkillTest();
    EXPECT_TRUE(drawn == items[0].skill || drawn == items[1].skill);
}

TEST_F(SkillDropTables, AnAuthoredRewardHoldsATableAssetOrAPlainTable) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs/skills");
    const auto fromAsset = engine::Resources::Load<SkillRewardHolder>("Rewards/FromAsset");
    ASSERT_NE(fromAsset, nullptr);
    auto definition = std::dynamic_pointer_cast<SkillDropTableRewardDefinition>(fromAsset->reward);
    ASSERT_NE(definition, nullptr);
    EXPECT_FLOAT_EQ(definition->Probability(), 0.5f);
    // A reward that refers to a table asset reaches it through the adapter, while one with a table
    // written in place holds the SkillDropTable itself, as the second half shows.
    auto adapter = std::dynamic_pointer_cast<SkillStaticDropTableAdapter>(definition->SkillDropTable());
    ASSERT_NE(adapter, nullptr);
    // Loading the same path again must give the same object, so the adapter refers to the shared
    // asset and not to a copy.
    EXPECT_EQ(adapter->dropTable, engine::Resources::Load<SkillStaticDropTable>("Tables/Arrows"));

    const auto inline_ = engine::Resources::Load<SkillRewardHolder>("Rewards/Inline");
    ASSERT_NE(inline_, nullptr);
    definition = std::dynamic_pointer_cast<SkillDropTableRewardDefinition>(inline_->reward);
    ASSERT_NE(definition, nullptr);
    auto plain = std::dynamic_pointer_cast<SkillDropTable>(definition->SkillDropTable());
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->skills.size(), 1u);
    ASSERT_NE(plain->skills[0].skill, nullptr);
    EXPECT_EQ(plain->skills[0].skill->Path(), "Skills/Rage");
}

TEST_F(SkillDropTables, ATableRoundTripsThroughJson) {
    auto a = Skill("A"), b = Skill("B");
    SkillDropTable table = Table({a, b});
    table.skills[1].probability = 0.5f;
    table.skills[1].probabilityPerLevelReduction = 10;
    const std::string json = JsonFileStorageUtils::Serialize(table);
    // The whole text is compared, so a renamed key, another order or a changed default fails here.
    // A skill is written as its id alone, which means its definition must be known when the text
    // is read.
    EXPECT_EQ(json, R"({"skills":[{"Skill":"A","Prob":1.0,"ProbDec":30.0},{"Skill":"B","Prob":0.5,"ProbDec":10.0}]})");
    const auto read = JsonFileStorageUtils::Deserialize<SkillDropTable>(json);
    ASSERT_EQ(read.skills.size(), 2u);
    // The ids lead back to the very definitions the table was built from, compared here by
    // pointer.
    EXPECT_EQ(read.skills[0].skill, a);
    EXPECT_EQ(read.skills[1].skill, b);
    EXPECT_FLOAT_EQ(read.skills[1].probability, 0.5f);
    EXPECT_FLOAT_EQ(read.skills[1].probabilityPerLevelReduction, 10);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
