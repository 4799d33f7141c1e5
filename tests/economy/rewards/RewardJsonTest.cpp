/*
 * Pins the JSON form of reward instances and definitions, which saved data and remote text depend
 * on. Objects are written through lists of their interface type, so the type names appear in the
 * text, and are then read back and compared field by field. Further tests read text that lacks
 * some members, read remote text against an allow list of types, and load a definition from a
 * designer's asset.
 */
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/MultiRewardClaimer.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomAmountMode.h"
#include "economy/rewards/RewardUtils.h"

#include "economy/records/MultiRewardInstance.h"

#include "persistence/savedata/LevelUpTable.h"
#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {

// A save object that remote text must never build where a reward definition is read.
struct RewardTestSaveObject {
    // Counts constructions, so a test can tell a type that was refused before it was built from
    // one built and then discarded.
    RewardTestSaveObject() { ++constructed; }
    virtual ~RewardTestSaveObject() = default;
    int value = 0;
    static inline int constructed = 0;
    // One member function names the field for the serializer through the visitor it is given.
    template <class V>
    void JsonMembers(V& v) {
        v("v", value);
    }
};

// The type is registered under the very name used in the remote text below, so its refusal there
// comes from the allow list and not from an unknown name.
PLATFORM_REGISTER_JSON_TYPE(RewardTestSaveObject, "Tests.Rewards.RewardTestSaveObject", "Tests")
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "RewTestSO");

namespace QUARNIS_FILE_SCOPE {

using RewardPtr = std::shared_ptr<IRewardInstance>;
using DefinitionPtr = std::shared_ptr<IRewardDefinition>;

class RewardJson : public engine::test::EngineTest {};

// The one element of a list read back; none for any other count.
template <class List>
typename List::value_type First(const List& list) {
    // Returning null for any other count lets the caller's null check catch a wrong list size as
    // well. The element type must therefore be constructible from nullptr.
    return list.size() == 1 ? list.front() : nullptr;
}

TEST_F(RewardJson, AMultiInstanceWritesItsTypeItsFlagAndATaggedElementEach) {
    auto tree = std::make_shared<MultiRewardInstance>();
    auto empty = std::make_shared<EmptyRewardInstance>();
    // The flag differs from that of the other instances, so the text shows that each element
    // writes its own.
    empty->SetIsClaimed(true);
    tree->AddReward(empty).AddReward(std::make_shared<MultiRewardInstance>());
    // Held where the declared type is the interface, as saves hold rewards.
    const std::string json = JsonFileStorageUtils::Serialize(RewardInstanceList{tree});
    // Compared as exact text: names, order of members and the written default flag are all part of
    // the saved format, so changing any of them affects existing saves.
    EXPECT_EQ(json, R"([{"$type":"multiRew","clmd":false,"rews":[{"$type":"EmptyRew","clmd":true},)"
                    R"({"$type":"multiRew","clmd":false,"rews":[]}]}])");

    const auto read = JsonFileStorageUtils::Deserialize<RewardInstanceList>(json);
    ASSERT_EQ(read.size(), 1u);
    auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(read.front());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->Rewards()->size(), 2u);
    auto readEmpty = std::dynamic_pointer_cast<EmptyRewardInstance>((*multi->Rewards())[0]);
    ASSERT_NE(readEmpty, nullptr);
    EXPECT_TRUE(readEmpty->IsClaimed());
    // Writing the read objects again must give the same text, which covers fields not checked one
    // by one above.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(read), json);
}

TEST_F(RewardJson, AMultiInstanceReadWithoutItsListHasNoneAndActsAsEmpty) {
    const RewardPtr read =
        First(JsonFileStorageUtils::Deserialize<RewardInstanceList>(R"([{"$type":"multiRew","clmd":true}])"));
    auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(read);
    ASSERT_NE(multi, nullptr);
    // A list left out of the text is read as null, not as an empty list, so code that walks the
    // rewards has to check for it.
    EXPECT_EQ(multi->Rewards(), nullptr);
    EXPECT_TRUE(multi->IsClaimed());
    // Flattening and claiming both accept the null list: the first gives an EmptyRewardInstance,
    // the second succeeds with nothing to grant, even though the flag already says claimed.
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(RewardUtils::FlattenRewardInstance(read)), nullptr);
    MultiRewardClaimer claimer;
    EXPECT_TRUE(claimer.IsFullyClaimable(read));
    EXPECT_TRUE(claimer.TryClaim(read));
}

TEST_F(RewardJson, AMultiDefinitionWritesItsChanceAmountAndTaggedChildren) {
    // The inner definition keeps its default amount and the outer its default chance, so the text
    // shows both set and default values.
    auto inner = std::make_shared<MultiRewardDefinition>();
    inner->SetRandomMode(RandomMode::WeightedChance);
    inner->SetProbability(2.5f);
    auto definition =
        std::make_shared<MultiRewardDefinition>(std::make_shared<RewardDefinitionList>(RewardDefinitionList{inner}));
    definition->RandomAmountMode = quarnis::RandomAmountMode::Linear;
    definition->Min = 2;
    definition->Max = 4;
    const std::string json = JsonFileStorageUtils::Serialize(RewardDefinitionList{definition});
    // Modes are written as numbers, such as 3 for WeightedChance and 1 for Linear, so renumbering
    // the enumerations would change the meaning of stored text.
    EXPECT_EQ(json, R"([{"$type":"MultiRewDef","RM":0,"Prob":1.0,"RndAmMode":1,"Min":2,"Max":4,)"
                    R"("Rews":[{"$type":"MultiRewDef","RM":3,"Prob":2.5,"RndAmMode":0,"Min":1,"Max":1,"Rews":[]}]}])");

    auto read = std::dynamic_pointer_cast<MultiRewardDefinition>(
        First(JsonFileStorageUtils::Deserialize<RewardDefinitionList>(json)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->RandomAmountMode, quarnis::RandomAmountMode::Linear);
    EXPECT_EQ(read->Max, 4);
    ASSERT_EQ(read->RewardDefinitions->size(), 1u);
    auto readInner = std::dynamic_pointer_cast<MultiRewardDefinition>(read->RewardDefinitions->front());
    ASSERT_NE(readInner, nullptr);
    EXPECT_EQ(readInner->GetRandomMode(), RandomMode::WeightedChance);
    EXPECT_FLOAT_EQ(readInner->Probability(), 2.5f);

    // Members left out keep their defaults: Max stays 1 although Min was read as 3, and the two
    // are not put in order. The list is the exception, as it becomes null where a newly built
    // definition writes an empty one.
    auto bare = std::dynamic_pointer_cast<MultiRewardDefinition>(
        First(JsonFileStorageUtils::Deserialize<RewardDefinitionList>(R"([{"$type":"MultiRewDef","Min":3}])")));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->RewardDefinitions, nullptr);
    EXPECT_EQ(bare->Min, 3);
    EXPECT_EQ(bare->Max, 1);
    EXPECT_EQ(bare->GetSingleRewardInstance(), nullptr);
}

TEST_F(RewardJson, RemoteTextBuildsDefinitionsOnlyWhereADefinitionIsRead) {
    // Allows the types that fit a reward definition; nested elements are checked against it too.
    const TypeAllowList definitions = TypeAllowList::Of<IRewardDefinition>();
    DefinitionPtr read;
    ASSERT_TRUE(RestrictedJson::TryDeserialize(R"({"$type":"MultiRewDef","Rews":[{"$type":"MultiRewDef"}]})", read,
                                               definitions));
    auto multi = std::dynamic_pointer_cast<MultiRewardDefinition>(read);
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->RewardDefinitions->size(), 1u);

    // Reset because the counter is shared by the whole program and may already have been raised
    // elsewhere.
    RewardTestSaveObject::constructed = 0;
    // Two reward instances, a save object, and a definition with a forbidden child. The last shows
    // that one bad element rejects the whole text, not just that entry.
    for (const char* text :
         {R"({"$type":"multiRew","rews":[]})", R"({"$type":"EmptyRew"})", R"({"$type":"RewTestSO","v":1})",
          R"({"$type":"MultiRewDef","Rews":[{"$type":"EmptyRew"}]})"}) {
        // Starts with a real object, so the comparison below proves that a failed read leaves the
        // caller's pointer as it was.
        DefinitionPtr kept = multi;
        EXPECT_FALSE(RestrictedJson::TryDeserialize(text, kept, definitions)) << text;
        EXPECT_EQ(kept, multi) << text;
    }
    // Zero means the type was refused before its constructor ran, so remote text cannot trigger
    // its side effects.
    EXPECT_EQ(RewardTestSaveObject::constructed, 0);
}

TEST_F(RewardJson, DesignerDataHoldsDefinitionsAsTypedRecords) {
    // Asset paths are resolved against this root, so it must be set before the load.
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/economy");
    auto table = engine::Resources::Load<LevelUpTable>("Rewards/LevelTable");
    ASSERT_NE(table, nullptr);
    // The table holds its rewards by interface, so the cast also checks that the concrete type was
    // restored from the asset.
    auto definition = std::dynamic_pointer_cast<MultiRewardDefinition>(table->GetReward(2));
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetRandomMode(), RandomMode::PercentChance);
    EXPECT_FLOAT_EQ(definition->Probability(), 50.0f);
    EXPECT_EQ(definition->RandomAmountMode, quarnis::RandomAmountMode::Linear);
    EXPECT_EQ(definition->Min, 2);
    EXPECT_EQ(definition->Max, 3);
    ASSERT_EQ(definition->RewardDefinitions->size(), 2u);
    auto child = std::dynamic_pointer_cast<MultiRewardDefinition>(definition->RewardDefinitions->front());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetRandomMode(), RandomMode::WeightedChance);
    // An empty slot in the designer's list is kept as a null entry and counts towards the size of
    // 2, which is why rolling a list has to skip nulls.
    EXPECT_EQ(definition->RewardDefinitions->back(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
