/*
 * Checks how currency reward definitions roll into leaves, how leaves hold and copy amounts, and
 * how both travel through JSON. The fixture replaces the global random source with a scripted one,
 * so a test queues its draws first, rolls a definition and then compares exact values or the
 * ranges that were asked for. The JSON tests write lists held by interface, since the $type in
 * each entry tells the reader which class to build. The last test narrows that reading to
 * definitions through an allow list, under which a leaf is refused.
 */
#include "tests/economy/rewards/ScriptedRewardRandom.h"

#include "economy/rewards/CurrencyDoubleRewardDefinition.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/RandomAmountMode.h"
#include "economy/rewards/RandomCurrencyDoubleRewardDefinition.h"
#include "economy/rewards/RandomCurrencyIntRewardDefinition.h"
#include "economy/rewards/RandomMode.h"
#include "economy/rewards/RandomMultiCurrencyRewardDefinition.h"
#include "economy/rewards/RewardRandom.h"
#include "economy/rewards/WeightedDefinitions.h"

#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/CurrencyPocketInt.h"
#include "economy/currencies/CurrencyPocketIntSO.h"

#include "economy/records/IMultiRewardInstance.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "persistence/storage/JsonFileStorageUtils.h"
#include "persistence/storage/RestrictedJson.h"
#include "persistence/storage/TypeAllowList.h"

#include "core/data/SInt.h"

#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using DefinitionList = std::vector<std::shared_ptr<IRewardDefinition>>;
using WeightedList = RandomMultiCurrencyRewardDefinition::WeightedList;

// Holds the random source for the length of one test. The source is global state, so it is
// installed on construction and must be taken out again on destruction, or the scripted draws
// would reach into later tests.
class CurrencyRewards : public CurrencyWorld {
protected:
    CurrencyRewards() { RewardRandom::SetSource(random); }
    // This body runs before the members are destroyed, so the global source is cleared while the
    // scripted object is still alive.
    ~CurrencyRewards() override { RewardRandom::SetSource(nullptr); }

    // Reads a JSON array of exactly one definition and returns it as T. A list of any other
    // length, or an entry of another class, gives null, so callers assert on null before using the
    // result.
    template <class T>
    static std::shared_ptr<T> ReadOne(const std::string& json) {
        auto list = JsonFileStorageUtils::Deserialize<DefinitionList>(json);
        return list.size() == 1 ? std::dynamic_pointer_cast<T>(list.front()) : nullptr;
    }

    std::shared_ptr<ScriptedRewardRandom> random = std::make_shared<ScriptedRewardRandom>();
    // Another name for the world's Diamond currency, which is why the expected JSON below says
    // "Diamond".
    std::shared_ptr<ABaseCurrencyDefinition> gems = diamond;
};

TEST_F(CurrencyRewards, AnIntRangeIsDrawnWithItsUpperEndAndTimesTheFactor) {
    RandomCurrencyIntRewardDefinition definition(gold, 2, 4);
    definition.Factor = 10;
    EXPECT_EQ(definition.GetMin(), 20);
    EXPECT_EQ(definition.GetMax(), 40);
    // Each draw is multiplied after it is made: 2, 3 and 4 give 20, 30 and 40. Values between,
    // such as 25, cannot come out.
    for (int drawn : {2, 3, 4}) {
        random->ints.push_back(drawn);
        auto leaf = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(definition.GetRewardInstance());
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->Value(), drawn * 10);
        EXPECT_EQ(leaf->CurrencyDefinition(), gold);
    }
    // The source takes an exclusive upper bound, so the range 2 to 4 must be requested as (2, 5).
    // Passing 4 would make the top amount unreachable.
    EXPECT_EQ(random->intRanges.back(), (std::pair<int, int>(2, 5)));
    // The amount used for comparison is the bare lower end, 2, without the factor that GetMin
    // applies.
    EXPECT_EQ(definition.CompareCurrencyAmount()->GetValue<int>(), 2);
}

TEST_F(CurrencyRewards, ADoubleRangeIsMinPlusTheSpanTimesTheDraw) {
    RandomCurrencyDoubleRewardDefinition definition(essence, 1.5, 3.5);
    // One draw for each of the two rolls. A quarter is exact in binary, so the results can be
    // compared without a tolerance.
    random->floats = {0.25f, 0.25f};
    auto plain = std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(definition.GetRewardInstance());
    ASSERT_NE(plain, nullptr);
    // 1.5 plus a quarter of the span 2.0 gives 2.0.
    EXPECT_EQ(plain->Value(), 1.5 + 2.0 * 0.25);
    definition.Factor = 4.0;
    auto scaled = std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(definition.GetRewardInstance());
    // The factor covers the whole sum and not only the span: 4 times 2.0 is 8.0. The maximum
    // scales alike, 4 times 3.5 being 14.
    EXPECT_EQ(scaled->Value(), 4.0 * (1.5 + 2.0 * 0.25));
    EXPECT_EQ(definition.GetMax(), 14.0);
}

TEST_F(CurrencyRewards, AFixedDefinitionWithNoChanceRollsAnEmptyInstance) {
    CurrencyIntRewardDefinition never(gold, 5, RandomMode::PercentChance, 0.0f);
    random->floats.push_back(0.0f); // the draw must fall below 0
    // A failed chance still gives an object, so a caller can tell "rolled nothing" from "no reward
    // at all".
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(never.CreateReward(false)), nullptr);
    CurrencyIntRewardDefinition sure(CurrencyAmountInt(gold, 7));
    auto leaf = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(sure.CreateReward(false));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->Value(), 7);
    EXPECT_EQ(sure.CurrencyAmount()->Value(), 7);
}

TEST_F(CurrencyRewards, AWeightedPickGivesTheRolledAmountOfThePickedCurrency) {
    // A zero weight is never picked: the draw must fall below the running sum.
    const WeightedList list{{gems, 0.0f}, {gold, 1.0f}};
    // Equal ends of a linear amount give that amount without a draw.
    auto Ranged = [](const WeightedList& currencies, int amount) {
        RandomMultiCurrencyRewardDefinition definition(currencies, amount);
        definition.RandomAmountMode = RandomAmountMode::Linear;
        return definition;
    };
    RandomMultiCurrencyRewardDefinition definition = Ranged(list, 6);
    auto leaf = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(definition.GetRewardInstance());
    ASSERT_NE(leaf, nullptr);
    // Diamond comes first but leaves the running sum at 0, which no draw falls below; Gold raises
    // it to 1 and is taken.
    EXPECT_EQ(leaf->CurrencyDefinition(), gold);
    EXPECT_EQ(leaf->Value(), 6);

    // The leaf's type follows the picked currency: Essence holds fractions, so a whole amount of 3
    // still becomes a double leaf.
    RandomMultiCurrencyRewardDefinition fractional = Ranged(WeightedList{{essence, 1.0f}}, 3);
    EXPECT_NE(std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(fractional.GetRewardInstance()), nullptr);

    // No entry, or an entry without a currency.
    for (const WeightedList& empty : {WeightedList{}, WeightedList{WeightedDefinitions::Default()}}) {
        // Both an empty list and a default entry must fail in the same way, with the name of the
        // missing value in the message.
        RandomMultiCurrencyRewardDefinition none = Ranged(empty, 2);
        try {
            none.GetRewardInstance();
            ADD_FAILURE() << "no currency to pick";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("pickedDefinition"), std::string::npos);
        }
    }
    // A negative amount gives null and not an exception, even though the list holds a currency
    // that can be picked.
    RandomMultiCurrencyRewardDefinition negative = Ranged(list, -1);
    EXPECT_EQ(negative.GetRewardInstance(), nullptr);
}

TEST_F(CurrencyRewards, ALeafTakesOnlyAnAmountOfItsValueTypeAndItsCopySharesTheHandle) {
    CurrencyIntRewardInstance leaf(gold, 4);
    // An amount of another value type is ignored as a whole. Taking over only the currency would
    // leave an int leaf counting Essence.
    leaf.SetCurrencyAmount(CurrencyAmountDouble(essence, 9.5));
    EXPECT_EQ(leaf.Value(), 4);
    EXPECT_EQ(leaf.CurrencyDefinition(), gold);
    // With a matching type, value and currency change together.
    leaf.SetCurrencyAmount(CurrencyAmountInt(gems, 9));
    EXPECT_EQ(leaf.Value(), 9);
    EXPECT_EQ(leaf.CurrencyDefinition(), gems);
    EXPECT_NE(leaf.CurrencyAmount(), leaf.CurrencyAmount()); // a new amount on every read

    // The pocket is only needed to build a change entry; the test then uses that entry as a handle
    // whose identity is compared.
    auto pocket = std::make_shared<CurrencyPocketInt>(
        gold, std::make_shared<CurrencyPocketIntSO>("Gold", Vanto::DataStructures::Protected::SInt(0)), nullptr);
    leaf.SetUpdateCurrencyDisplayValue(
        std::make_shared<CurrencyPocketChangeEntry<int>>(CurrencyChange<int>(1, 1), pocket));
    leaf.SetIsClaimed(true);
    auto copy = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(leaf.GetCopy(true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Value(), 9);
    EXPECT_TRUE(copy->IsClaimed());
    // The copy points at the same handle and does not get a duplicate, while value and claimed
    // flag are carried over.
    EXPECT_EQ(copy->UpdateCurrencyDisplayValue(), leaf.UpdateCurrencyDisplayValue());
    // Equality goes by content here: the copy is another object and still equal, while 8 Diamond
    // is not equal to 9.
    EXPECT_TRUE(leaf.RewardEquals(copy.get()));
    const CurrencyIntRewardInstance other(gems, 8);
    EXPECT_FALSE(leaf.RewardEquals(&other));

    // The handle is never written.
    EXPECT_EQ(JsonFileStorageUtils::Serialize(RewardInstanceList{copy}),
              R"([{"$type":"crcIRew","UID":"Diamond","V":9,"clmd":true}])");
}

TEST_F(CurrencyRewards, DefinitionsAndLeavesRoundTripThroughJson) {
    struct Case {
        std::shared_ptr<IRewardDefinition> definition;
        std::string json;
    };
    auto ranged = std::make_shared<RandomCurrencyIntRewardDefinition>(gold, 1, 3, RandomMode::ZeroToOneChance, 0.5f);
    ranged->Factor = 5;
    // The expected texts fix key names, key order and number forms, so changing any of them breaks
    // this test before it breaks stored data. The weighted entry writes its weight twice, under
    // "W" and under "Weight".
    const std::vector<Case> cases{
        {std::make_shared<CurrencyIntRewardDefinition>(gold, 4),
         R"({"$type":"crcIRewDef","UID":"Gold","V":4,"RM":0,"Prob":1.0})"},
        {ranged, R"({"$type":"crcIRndRewDef","UID":"Gold","Min":1,"Max":3,"F":5,"RM":2,"Prob":0.5})"},
        {std::make_shared<RandomMultiCurrencyRewardDefinition>(WeightedList{{gold, 2.0f}}, 3),
         R"({"$type":"RndMultiCrcRewDef","CrcDef":[{"C":"Gold","W":2.0,"Weight":2.0}],"RM":0,"Prob":1.0,)"
         R"("RndAmMode":0,"Min":3,"Max":3})"},
    };
    for (const Case& c : cases) {
        const std::string json = JsonFileStorageUtils::Serialize(DefinitionList{c.definition});
        EXPECT_EQ(json, "[" + c.json + "]");
        const auto read = JsonFileStorageUtils::Deserialize<DefinitionList>(json);
        ASSERT_EQ(read.size(), 1u);
        // Writing the read list again compares every written field at once, without needing an
        // equality operator on the definitions.
        EXPECT_EQ(JsonFileStorageUtils::Serialize(read), json);
    }

    // Starts from text, so reading is checked without help from the writer: the type name alone
    // decides between an int and a double leaf.
    auto leaves = JsonFileStorageUtils::Deserialize<RewardInstanceList>(
        R"([{"$type":"crcIRew","UID":"Gold","V":12,"clmd":true},{"$type":"crcDRew","UID":"Essence","V":0.5,"clmd":false}])");
    ASSERT_EQ(leaves.size(), 2u);
    auto intLeaf = std::dynamic_pointer_cast<CurrencyIntRewardInstance>(leaves[0]);
    ASSERT_NE(intLeaf, nullptr);
    EXPECT_EQ(intLeaf->CurrencyDefinition(), gold);
    EXPECT_EQ(intLeaf->Value(), 12);
    EXPECT_TRUE(intLeaf->IsClaimed());
    auto doubleLeaf = std::dynamic_pointer_cast<CurrencyDoubleRewardInstance>(leaves[1]);
    ASSERT_NE(doubleLeaf, nullptr);
    EXPECT_EQ(doubleLeaf->Value(), 0.5);
}

TEST_F(CurrencyRewards, AWeightedDefinitionReadsTheWeightFromWAndAbsentEndsAsZero) {
    auto read = ReadOne<RandomMultiCurrencyRewardDefinition>(
        R"([{"$type":"RndMultiCrcRewDef","CrcDef":[{"C":"Gold","W":2,"Weight":5}]}])");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->CurrencyDefinitions.size(), 1u);
    EXPECT_EQ(read->CurrencyDefinitions.front().CurrencyDefinition, gold);
    // The two keys disagree on purpose, 2 against 5, and "W" wins.
    EXPECT_EQ(read->CurrencyDefinitions.front().Weight(), 2.0f);
    EXPECT_EQ(read->Min, 0);
    EXPECT_EQ(read->Max, 0);
    EXPECT_EQ(read->GetRandomMode(), RandomMode::WithoutRandom);
    // An absent probability reads as 0, whereas a definition built in code without one writes 1.0.
    // The mode read here is WithoutRandom.
    EXPECT_EQ(read->Probability(), 0.0f);

    // Without the currency key the read still succeeds and gives an empty list. Such a definition
    // throws only once it is rolled.
    auto bare = ReadOne<RandomMultiCurrencyRewardDefinition>(R"([{"$type":"RndMultiCrcRewDef","Max":4}])");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->CurrencyDefinitions.empty());
    EXPECT_EQ(bare->Min, 0);
    EXPECT_EQ(bare->Max, 4);
}

TEST_F(CurrencyRewards, RemoteTextMayNameEveryCurrencyDefinitionButNoLeaf) {
    // The list is derived from the definition interface, so a new definition class belongs in the
    // texts below if remote text may name it.
    const TypeAllowList definitions = TypeAllowList::Of<IRewardDefinition>();
    // Each text names few fields or none, since only the type name is on trial; absent fields do
    // not make the read fail.
    for (const char* text : {R"({"$type":"crcIRewDef","UID":"Gold","V":1})", R"({"$type":"crcDRewDef","V":1.5})",
                             R"({"$type":"crcIRndRewDef","Min":1})", R"({"$type":"crcDRndRewDef","Min":1})",
                             R"({"$type":"RndMultiCrcRewDef"})"}) {
        std::shared_ptr<IRewardDefinition> read;
        EXPECT_TRUE(RestrictedJson::TryDeserialize(text, read, definitions)) << text;
        EXPECT_NE(read, nullptr) << text;
    }
    std::shared_ptr<IRewardDefinition> kept;
    // The type name is a real one that the unrestricted read above accepts, so it is the allow
    // list that turns it down.
    EXPECT_FALSE(RestrictedJson::TryDeserialize(R"({"$type":"crcIRew","V":1})", kept, definitions));
    EXPECT_EQ(kept, nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
