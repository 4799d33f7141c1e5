/*
 * Covers skill rewards as data: how instances, definitions and drop tables are written to JSON and
 * read back, how definitions roll instances, and how filters sort them. An instance names its
 * skill by id, while a definition holds the skill or a drop table and produces an instance on
 * request. Reading resolves ids back to the registered skills and assets, so these must be
 * registered before a text is read. Restricted reading additionally limits which types a text may
 * name. An instance without a skill is a legal value that stands for nothing to offer, and it
 * appears throughout as the outcome of empty or unresolved tables.
 */
#include "runs/skills/SkillDropTableRewardDefinition.h"
#include "runs/skills/SkillRewardClaimer.h"
#include "runs/skills/SkillRewardDefinition.h"
#include "runs/skills/SkillRewardFilter.h"
#include "runs/skills/SkillRewardInstance.h"
#include "runs/skills/SkillStaticDropTable.h"
#include "runs/skills/SkillStaticDropTableAdapter.h"

#include "tests/runs/skills/SkillFixture.h"

#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using InstanceList = std::vector<std::shared_ptr<IRewardInstance>>;
using DefinitionList = std::vector<std::shared_ptr<IRewardDefinition>>;

class SkillRewards : public SkillFixture {
protected:
    // The tests below refer to these skills by id in JSON, which works because Skill() uses the
    // name as the unique id and registers the definition.
    SkillRewards() {
        Load();
        fire = Skill("Fire");
        ice = Skill("Ice");
    }
    std::shared_ptr<SkillDefinition> fire, ice;
};

TEST_F(SkillRewards, AnInstanceRoundTripsAndASavedClaimedOneIsNotClaimedAgain) {
    auto claimed = std::make_shared<SkillRewardInstance>("Fire");
    claimed->SetIsClaimed(true);
    // The three leaves cover a claimed reward, an open one and one without a skill, which is
    // written as null.
    const InstanceList leaves = {claimed, std::make_shared<SkillRewardInstance>("Ice"),
                                 std::make_shared<SkillRewardInstance>()};
    const std::string json = JsonFileStorageUtils::Serialize(leaves);
    EXPECT_EQ(json,
              R"([{"$type":"SkillRew","clmd":true,"Skill":"Fire"},{"$type":"SkillRew","clmd":false,"Skill":"Ice"},)"
              R"({"$type":"SkillRew","clmd":false,"Skill":null}])");
    const auto read = JsonFileStorageUtils::Deserialize<InstanceList>(json);
    ASSERT_EQ(read.size(), 3u);
    // Writing the result again and comparing the text covers each written field at once, including
    // the null skill.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(read), json);
    SkillRewardClaimer claimer;
    // The claimed mark has survived the text, so the claim is refused and Fire stays at 0 although
    // it is available.
    EXPECT_FALSE(claimer.TryClaim(read[0]));
    EXPECT_EQ(fire->CurrentLevel(), 0);
    EXPECT_TRUE(claimer.TryClaim(read[1]));
    EXPECT_FALSE(claimer.IsFullyClaimable(read[2]));
    EXPECT_FALSE(claimer.TryClaim(read[2]));
}

TEST_F(SkillRewards, InstancesEqualByTheirSkill) {
    const SkillRewardInstance a("Fire"), b("Fire"), c("Ice"), none;
    EXPECT_TRUE(a.RewardEquals(&b));
    EXPECT_FALSE(a.RewardEquals(&c));
    // Without a skill there is nothing to compare by, so such an instance does not even equal
    // itself.
    EXPECT_FALSE(none.RewardEquals(&none));
    auto copy = std::dynamic_pointer_cast<SkillRewardInstance>(a.GetCopy(true));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->RewardEquals(&a));
}

TEST_F(SkillRewards, DefinitionsRoundTripAndRemoteTextNamesNoInstance) {
    auto single = std::make_shared<SkillRewardDefinition>(fire);
    // The probability differs from the 1.0 that the next test shows for an untouched drop table
    // definition, so a value lost on the way would be noticed.
    single->SetProbability(0.5f);
    SkillDropTable table;
    // With a single entry the draw is certain, which lets the test name the skill it expects.
    table.skills.emplace_back(ice);
    auto drawn = std::make_shared<SkillDropTableRewardDefinition>(table);
    const std::string json = JsonFileStorageUtils::Serialize(DefinitionList{single, drawn});
    const auto read = JsonFileStorageUtils::Deserialize<DefinitionList>(json);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(JsonFileStorageUtils::Serialize(read), json);
    auto readSingle = std::dynamic_pointer_cast<SkillRewardDefinition>(read[0]);
    auto readDrawn = std::dynamic_pointer_cast<SkillDropTableRewardDefinition>(read[1]);
    ASSERT_NE(readSingle, nullptr);
    ASSERT_NE(readDrawn, nullptr);
    // The pointers are compared: reading must find the registered skill and not build a second
    // one, whose level would be separate.
    EXPECT_EQ(readSingle->SkillDefinition(), fire);
    EXPECT_FLOAT_EQ(readSingle->Probability(), 0.5f);
    EXPECT_EQ(readDrawn->SkillDropTable()->GetRandomSkill(false, nullptr), ice);

    // The list permits the kinds of reward definition. Both texts leave out fields, the second all
    // but its type, and still give an object.
    const TypeAllowList allowed = TypeAllowList::Of<IRewardDefinition>();
    for (const char* text : {R"({"$type":"SkillRewDef","Skill":"Fire"})", R"({"$type":"SkillTableRewDef"})"}) {
        std::shared_ptr<IRewardDefinition> remote;
        EXPECT_TRUE(RestrictedJson::TryDeserialize(text, remote, allowed)) << text;
        EXPECT_NE(remote, nullptr) << text;
    }
    std::shared_ptr<IRewardDefinition> kept;
    // An instance is no definition, so naming its type fails the read and leaves the target null.
    // A remote text thus cannot hand over a finished reward by this route.
    EXPECT_FALSE(RestrictedJson::TryDeserialize(R"({"$type":"SkillRew","Skill":"Fire"})", kept, allowed));
    EXPECT_EQ(kept, nullptr);
}

TEST_F(SkillRewards, ADefNamingADropTableAssetIsWrittenAsTheAssetsId) {
    auto asset = engine::Asset::CreateInstance<SkillStaticDropTable>();
    asset->SetName("ArrowTable");
    asset->dropTable.skills.emplace_back(ice);
    // No id is passed, and the text below shows the asset's name in that role. The entry has to
    // exist before writing, because the converter looks the asset up there.
    AJsonFileStorage::GlobalAssetConverter().Dictionary()->AddEntry(asset);
    auto adapter = std::make_shared<SkillStaticDropTableAdapter>();
    adapter->dropTable = asset;
    auto definition = std::make_shared<SkillDropTableRewardDefinition>();
    definition->skilDropTable = adapter;
    const std::string json = JsonFileStorageUtils::Serialize(DefinitionList{definition});
    // The table's contents do not appear in the text, only the id, so a change to the asset also
    // reaches definitions that were saved earlier.
    EXPECT_EQ(json, R"([{"$type":"SkillTableRewDef","RM":0,"Prob":1.0,)"
                    R"("Def":{"$type":"Quarnis.SkillStaticDropTableAdapter, Quarnis","dropTable":"ArrowTable"}}])");
    const auto read = JsonFileStorageUtils::Deserialize<DefinitionList>(json);
    ASSERT_EQ(read.size(), 1u);
    auto readDefinition = std::dynamic_pointer_cast<SkillDropTableRewardDefinition>(read[0]);
    ASSERT_NE(readDefinition, nullptr);
    auto readAdapter = std::dynamic_pointer_cast<SkillStaticDropTableAdapter>(readDefinition->SkillDropTable());
    ASSERT_NE(readAdapter, nullptr);
    // The very same asset comes back, found through the dictionary.
    EXPECT_EQ(readAdapter->dropTable, asset);
    auto rolled = std::dynamic_pointer_cast<SkillRewardInstance>(readDefinition->GetRewardInstance());
    ASSERT_NE(rolled, nullptr);
    EXPECT_EQ(rolled->Skill(), "Ice");

    // An id the dictionary does not hold, or an asset of another kind, reads as no table: nothing is
    // offered.
    AJsonFileStorage::GlobalAssetConverter().Dictionary()->AddEntry("Fire", fire);
    // The second id is in the dictionary but belongs to a skill definition, so finding an entry is
    // not enough; its type has to fit as well.
    for (const char* id : {"\"Gone\"", "\"Fire\"", "null"}) {
        const std::string text = R"({"$type":"SkillTableRewDef","Def":{"$type":"Quarnis.SkillStaticDropTableAdapter, )"
                                 R"(Quarnis","dropTable":)" +
                                 std::string(id) + "}}";
        auto stale = std::dynamic_pointer_cast<SkillDropTableRewardDefinition>(
            JsonFileStorageUtils::Deserialize<std::shared_ptr<IRewardDefinition>>(text));
        ASSERT_NE(stale, nullptr) << id;
        // The adapter itself is still read, and only its table is null. The roll then has to cope
        // with that and return an instance without a skill, not a null pointer.
        auto stranded = std::dynamic_pointer_cast<SkillStaticDropTableAdapter>(stale->SkillDropTable());
        ASSERT_NE(stranded, nullptr) << id;
        EXPECT_EQ(stranded->dropTable, nullptr) << id;
        EXPECT_FALSE(std::dynamic_pointer_cast<SkillRewardInstance>(stale->GetRewardInstance())->HasSkill()) << id;
    }
}

TEST_F(SkillRewards, RolledDefinitionsNameTheirSkill) {
    auto single = std::dynamic_pointer_cast<SkillRewardInstance>(SkillRewardDefinition(fire).GetRewardInstance());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Skill(), "Fire");
    EXPECT_FALSE(single->IsClaimed());
    // An empty table gives the same outcome as an adapter without a table: an instance whose
    // HasSkill() is false.
    auto empty = std::dynamic_pointer_cast<SkillRewardInstance>(
        SkillDropTableRewardDefinition(SkillDropTable()).GetRewardInstance());
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->HasSkill());
}

TEST_F(SkillRewards, AFilteredDrawThatRejectsEverySkillGivesNoReward) {
    SkillDropTable table;
    table.skills.emplace_back(fire);
    table.skills.emplace_back(ice);
    SkillDropTableRewardDefinition definition(table);
    // The target starts with a reward in it, so the null check after the failed draw proves that
    // the call clears it.
    std::shared_ptr<IRewardInstance> reward = std::make_shared<MultiRewardInstance>();
    EXPECT_FALSE(definition.TryCreateRewardWithException([](const auto&) { return false; }, reward));
    EXPECT_EQ(reward, nullptr);
    SkillRewardFilter onlyIce;
    onlyIce.filterType = ListFilterType::Whitelist;
    onlyIce.skills = {ice};
    // An unfiltered draw could give Fire as well. If both were equally likely, ten draws that
    // ignored the filter would all give Ice only once in 1024 runs.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(definition.TryCreateRewardWithException(
            [&](const auto& candidate) { return onlyIce.Evaluate(candidate); }, reward));
        EXPECT_EQ(std::dynamic_pointer_cast<SkillRewardInstance>(reward)->Skill(), "Ice");
    }
}

TEST_F(SkillRewards, FiltersKeepSkillRewardsByTheirSkillAndNothingElse) {
    struct Case {
        ListFilterType type;
        std::vector<std::shared_ptr<SkillDefinition>> skills;
        bool fire, ice;
    };
    // An empty whitelist keeps no skill and an empty blacklist keeps both; with Fire listed, the
    // two types give opposite answers for each skill.
    const std::vector<Case> cases = {
        {ListFilterType::Whitelist, {}, false, false},
        {ListFilterType::Blacklist, {}, true, true},
        {ListFilterType::Whitelist, {fire}, true, false},
        {ListFilterType::Blacklist, {fire}, false, true},
    };
    for (const Case& c : cases) {
        SkillRewardFilter filter;
        filter.filterType = c.type;
        filter.skills = c.skills;
        EXPECT_EQ(filter.Evaluate(std::make_shared<SkillRewardInstance>("Fire")), c.fire);
        EXPECT_EQ(filter.Evaluate(std::make_shared<SkillRewardInstance>("Ice")), c.ice);
        // These are refused under both types. Even the empty blacklist, which lets both skills
        // through, does not pass a currency, a multi reward or null.
        EXPECT_FALSE(filter.Evaluate(std::make_shared<CurrencyIntRewardInstance>("Gold", 3)));
        EXPECT_FALSE(filter.Evaluate(std::make_shared<MultiRewardInstance>()));
        EXPECT_FALSE(filter.Evaluate(nullptr));
    }
    SkillRewardFilter broken;
    // A type that the filter does not handle must throw, so a bad value is not quietly treated as
    // one of the two lists.
    broken.filterType = static_cast<ListFilterType>(7);
    EXPECT_THROW(broken.Evaluate(std::make_shared<SkillRewardInstance>("Fire")), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
