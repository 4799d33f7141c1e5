/*
 * Follows a chest from its definition through the roll of its drop to the reward instance, and
 * checks copying, saving, remote replacement of the drop and the spreading of a total over
 * currencies. Many rolls come from a counting definition whose leaves carry the roll's number, so
 * a test can tell how often and in what order a drop was rolled. The remote and the currency
 * fixtures extend the base one, which starts from an empty global registry and one chest. Data
 * that saved ids refer to must be registered before a text is read, and remote values apply only
 * once the config fetch has finished.
 */
#include "meta/chests/Chest.h"
#include "meta/chests/ChestDefinitions.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/RandomDistributedCurrencyIntRewardDefinition.h"
#include "meta/chests/RangeWeightedCurrency.h"

#include "meta/timedchests/TieredRewardDefinition.h"
#include "meta/timedchests/TimedChest.h"

#include "tests/economy/rewards/ScriptedRewardRandom.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/ARewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/RewardRandom.h"

#include "economy/records/ARewardInstance.h"
#include "economy/records/MultiRewardInstance.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A reward leaf that knows which roll made it.
class NumberedReward : public ARewardInstance {
public:
    explicit NumberedReward(int number) : number(number) {}
    // Makes a new leaf with the same number and carries the claimed flag over by hand, since the
    // constructor takes only the number. The argument makes no difference here.
    std::shared_ptr<IRewardInstance> GetCopy(bool) const override {
        auto copy = std::make_shared<NumberedReward>(number);
        copy->SetIsClaimed(IsClaimed());
        return copy;
    }
    int number;
};

// Counts its rolls; each roll is a new numbered leaf, or a multi reward of two when asked.
class CountingDefinition : public ARewardDefinition {
public:
    std::shared_ptr<IRewardInstance> GetRewardInstance() override {
        // Counted before the leaf is made, so the first roll is number 1 and not 0.
        ++rolls;
        if (!multi) return std::make_shared<NumberedReward>(rolls);
        auto several = std::make_shared<MultiRewardInstance>();
        // The factor of ten keeps both children tied to their roll: roll 2 gives 20 and 21.
        // AddReward returns the reward it was called on, which allows the chain.
        several->AddReward(std::make_shared<NumberedReward>(rolls * 10))
            .AddReward(std::make_shared<NumberedReward>(rolls * 10 + 1));
        return several;
    }
    // Tests read and change these two fields after the definition has been handed to a chest,
    // which works because both hold the same object.
    int rolls = 0;
    bool multi = false;
};

// Gives -1 for null and for every other reward type, as the cast yields null in both cases. Rolls
// count from 1, so -1 cannot be mistaken for a real leaf.
int NumberOf(const std::shared_ptr<IRewardInstance>& reward) {
    const auto* numbered = dynamic_cast<const NumberedReward*>(reward.get());
    return numbered ? numbered->number : -1;
}

class ChestRewardsTest : public engine::test::EngineTest {
protected:
    ChestRewardsTest() {
        // Done first, so that global data registered by an earlier test cannot be found here.
        GlobalData::UseEmptyRegistry();
        chest = engine::Asset::CreateInstance<Chest>();
        chest->SetName("Wooden");
        // The saved texts and the warnings checked below refer to this chest by this word.
        chest->UniqueID = "Wooden";
        // The drop already exists at this point: its member initialiser runs before the
        // constructor body.
        chest->ChestDropDefinition = drop;
    }

    std::shared_ptr<CountingDefinition> drop = std::make_shared<CountingDefinition>();
    std::shared_ptr<Chest> chest;
};

TEST_F(ChestRewardsTest, OpeningRollsTheDropOnceAndAdoptsTheChildrenOfAMultiRoll) {
    const std::shared_ptr<ChestRewardInstance> single = chest->GetChestRewardInstance();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->ChestDefinition(), chest);
    ASSERT_EQ(single->Rewards()->size(), 1u);
    EXPECT_EQ(NumberOf(single->Rewards()->at(0)), 1);

    drop->multi = true;
    const std::shared_ptr<ChestRewardInstance> several = chest->GetChestRewardInstance();
    // Two openings, two rolls: making an instance rolls once, however many rewards come out of it.
    EXPECT_EQ(drop->rolls, 2);
    // The two leaves lie directly in the chest instance. A nested multi reward would give a size
    // of 1 and the number -1.
    ASSERT_EQ(several->Rewards()->size(), 2u);
    EXPECT_EQ(NumberOf(several->Rewards()->at(0)), 20);
    EXPECT_EQ(NumberOf(several->Rewards()->at(1)), 21);
}

TEST_F(ChestRewardsTest, ACopyCopiesEveryChildAndKeepsTheChestAndTheClaimedFlag) {
    drop->multi = true;
    const std::shared_ptr<ChestRewardInstance> original = chest->GetChestRewardInstance();
    // Set before copying, otherwise the check of the flag on the copy would have nothing to show.
    original->SetIsClaimed(true);
    const auto copy = std::dynamic_pointer_cast<ChestRewardInstance>(original->GetCopy(false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ChestDefinition(), chest);
    EXPECT_TRUE(copy->IsClaimed());
    ASSERT_EQ(copy->Rewards()->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Different pointers with equal numbers mean that the children were copied and not shared,
        // and not rolled again either. Changing a copied reward thus leaves the original's child
        // alone.
        EXPECT_NE(copy->Rewards()->at(i), original->Rewards()->at(i));
        EXPECT_EQ(NumberOf(copy->Rewards()->at(i)), NumberOf(original->Rewards()->at(i)));
    }
    // The list itself is also a new one, so adding to one instance does not grow the other.
    EXPECT_NE(copy->Rewards(), original->Rewards());
    // An instance built without a chest is allowed and has an empty chest handle.
    EXPECT_FALSE(ChestRewardInstance().ChestDefinition());
}

TEST_F(ChestRewardsTest, AChestRewardOfTwoGivesTwoChestsRolledApartInOneMultiReward) {
    // The two amounts are the same, so the random amount is fixed at two chests.
    ChestRewardDefinition definition(chest, 2, 2);
    const std::shared_ptr<IRewardInstance> reward = definition.CreateReward(false);
    const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get());
    ASSERT_NE(multi, nullptr);
    // The cast to the multi type does not by itself rule out a chest instance. This makes sure
    // that the outer reward is a plain wrapper around the two chests.
    EXPECT_EQ(dynamic_cast<const ChestRewardInstance*>(multi), nullptr);
    ASSERT_EQ(multi->Rewards()->size(), 2u);
    std::vector<int> numbers;
    for (const auto& child : *multi->Rewards()) {
        const auto* opened = dynamic_cast<const ChestRewardInstance*>(child.get());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->ChestDefinition(), chest);
        ASSERT_EQ(opened->Rewards()->size(), 1u);
        numbers.push_back(NumberOf(opened->Rewards()->at(0)));
    }
    // The numbers show a roll per chest. Opening once and copying the result would give 1 and 1.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));

    // One chest is the chest's own instance; none without a chest.
    EXPECT_NE(std::dynamic_pointer_cast<ChestRewardInstance>(ChestRewardDefinition(chest).CreateReward(false)),
              nullptr);
    // The capture starts before the call, because the message is written while the reward is being
    // created.
    engine::LogCapture log;
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(ChestRewardDefinition().CreateReward(false)), nullptr);
    EXPECT_TRUE(log.Contains("[ChestRewardDefinition]"));
}

TEST_F(ChestRewardsTest, RemoteTextNamesAChestRewardAndASavedTreeKeepsTheChestByItsSaveID) {
    auto chests = engine::Asset::CreateInstance<ChestDefinitions>();
    chests->Definitions() = {chest};
    // The text below holds only the chest's id, so the chest has to be in the registered
    // definitions before it is read.
    GlobalData::RegisterData<ChestDefinitions>(chests);
    auto gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    gold->SetUniqueID("Gold");
    // Replaces the counting drop by a fixed 4 gold, an amount that can be compared after the round
    // trip.
    chest->ChestDropDefinition = std::make_shared<CurrencyIntRewardDefinition>(gold, 4);

    // Read through the interface type, so the type name in the text decides which class is made.
    const auto read = JsonFileStorageUtils::Deserialize<std::shared_ptr<IRewardDefinition>>(
        R"({"$type":"Quarnis.ChestRewardDefinition","_chestDefinition":"Wooden","RndAmMode":1,"Min":1,"Max":1})");
    const auto definition = std::dynamic_pointer_cast<ChestRewardDefinition>(read);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->ChestDefinition(), chest);
    // Put into a list of interface pointers, so the concrete type is not known from the
    // declaration and has to be written along.
    const std::string written = JsonFileStorageUtils::Serialize(std::vector<std::shared_ptr<IRewardDefinition>>{read});
    // The searched text leaves out the closing quote, so it also matches if something follows the
    // type name.
    EXPECT_NE(written.find(R"("$type":"Quarnis.ChestRewardDefinition)"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("_chestDefinition":"Wooden")"), std::string::npos) << written;

    using Leaves = std::vector<std::shared_ptr<IRewardInstance>>;
    std::shared_ptr<IRewardInstance> rolled = definition->CreateReward(false);
    // Claimed before saving, so that the flag read back below must come from the text.
    rolled->SetIsClaimed(true);
    const std::string text = JsonFileStorageUtils::Serialize(Leaves{rolled});
    EXPECT_NE(text.find(R"("_chestDefinition":"Wooden")"), std::string::npos) << text;
    const Leaves back = JsonFileStorageUtils::Deserialize<Leaves>(text);
    ASSERT_EQ(back.size(), 1u);
    const auto opened = std::dynamic_pointer_cast<ChestRewardInstance>(back[0]);
    // The message guards against null itself, since typeid on a dereferenced null pointer would
    // throw while the failure is being reported.
    ASSERT_NE(opened, nullptr) << text << " read as " << (back[0] ? typeid(*back[0]).name() : "none");
    // The same object as the registered chest: reading looks it up by its id and does not build a
    // second one.
    EXPECT_EQ(opened->ChestDefinition(), chest);
    EXPECT_TRUE(opened->IsClaimed());
    ASSERT_EQ(opened->Rewards()->size(), 1u);
    const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(opened->Rewards()->at(0).get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->Amount().Value(), 4);
}

class ChestRemoteTest : public ChestRewardsTest {
protected:
    ChestRemoteTest() {
        timed = engine::Asset::CreateInstance<TimedChest>();
        timed->SetName("Supply");
        tiers = std::make_shared<TieredRewardDefinition>();
        // The single tier has the empty id, which is the one a timed chest opens.
        tiers->RewardDefinitions = {{"", drop}};
        timed->ChestDropDefinition = tiers;
        chest->RemoteDropDefinition.RemoteId = "chest_drop";
        timed->RemoteDropDefinition.RemoteId = "timed_drop";
        table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        // The chests look their remote ids up in this table. The tests fill it later through the
        // shared pointer.
        GlobalData::RegisterData(table);
    }

    std::shared_ptr<TimedChest> timed;
    std::shared_ptr<TieredRewardDefinition> tiers;
    std::shared_ptr<RemoteConfigGlobalData> table;
};

TEST_F(ChestRemoteTest, ARemoteDropWaitsForTheFetchAndReplacesTheDropOfBothChestKinds) {
    // The two kinds need different values: the plain chest takes a reward definition directly, the
    // timed chest a tiered one.
    table->DefaultValues = {
        {"chest_drop", R"({"$type":"crcIRewDef","UID":"Gold","V":4})"},
        {"timed_drop",
         R"({"$type":"TieredRewDef","RewardDefinitions":[{"id":"Tier1","reward":{"$type":"crcIRewDef","UID":"Gold","V":9}}]})"}};
    // Asked before the fetch has finished, so nothing may change yet; the two checks below hold
    // the old drops.
    chest->OnRemoteUpdate();
    timed->OnRemoteUpdate();
    EXPECT_EQ(chest->ChestDropDefinition, drop);
    EXPECT_EQ(timed->ChestDropDefinition, tiers);
    // Ends the wait without a download. The pending updates run now and take their values from the
    // table's defaults.
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_NE(chest->ChestDropDefinition, drop);
    EXPECT_NE(chest->ChestDropDefinition, nullptr);
    // These two stop the test, as the pointer is dereferenced right after them.
    ASSERT_NE(timed->ChestDropDefinition, tiers);
    ASSERT_NE(timed->ChestDropDefinition, nullptr);
    EXPECT_NE(timed->ChestDropDefinition->GetRewardDefinition("Tier1"), nullptr);
    // The tiers are replaced as a whole and not merged: the old entry with the empty id is gone
    // and only Tier1 is found.
    EXPECT_EQ(timed->ChestDropDefinition->GetRewardDefinition(""), nullptr);
}

TEST_F(ChestRemoteTest, ABlankFailedOrForeignRemoteValueKeepsTheDropWithAWarningNamingTheChest) {
    // The last case swaps the kinds: both texts are valid and name a known type, yet a tiered
    // definition does not fit the plain chest, nor a currency reward the timed one.
    const struct {
        const char* what;
        std::string chestValue;
        std::string timedValue;
        bool blankIds;
    } cases[] = {
        {"blank binding", "", "", true},
        {"no value", "", "", false},
        {"not json", "{not json", "[", false},
        {"unknown type", R"({"$type":"NoSuchType"})", R"({"$type":"NoSuchType"})", false},
        {"the other kind", R"({"$type":"TieredRewDef","RewardDefinitions":[]})",
         R"({"$type":"crcIRewDef","UID":"Gold","V":4})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both drops are put back for every case, so that a replacement in one case cannot affect
        // the next.
        chest->ChestDropDefinition = drop;
        timed->ChestDropDefinition = tiers;
        // A single space counts as blank just like the empty text, so one chest gets the one and
        // the other chest the other.
        chest->RemoteDropDefinition.RemoteId = c.blankIds ? " " : "chest_drop";
        timed->RemoteDropDefinition.RemoteId = c.blankIds ? "" : "timed_drop";
        table->DefaultValues.clear();
        // An empty value is not added at all, so the "no value" case means that the id has no
        // entry in the table.
        if (!c.chestValue.empty()) table->DefaultValues.push_back({"chest_drop", c.chestValue});
        if (!c.timedValue.empty()) table->DefaultValues.push_back({"timed_drop", c.timedValue});
        RemoteConfigFetcher::FinishWithoutFetch();
        // A new capture for each case, or the warnings of an earlier case would satisfy the
        // checks.
        engine::LogCapture log;
        // Applies the value directly, with the fetch already finished above, so the outcome and
        // its warning are there when the call returns.
        chest->RemoteUpdate();
        timed->RemoteUpdate();
        EXPECT_EQ(chest->ChestDropDefinition, drop);
        EXPECT_EQ(timed->ChestDropDefinition, tiers);
        EXPECT_TRUE(log.Contains("[Chest] The remote drop of Wooden is not applied"));
        EXPECT_TRUE(log.Contains("[TimedChest] The remote drop of Supply is not applied"));
    }
}

TEST_F(ChestRewardsTest, ATimedChestOpensItsEmptyTierEntryOrEmptyWithAWarning) {
    auto timed = engine::Asset::CreateInstance<TimedChest>();
    timed->SetName("Supply");
    auto tiers = std::make_shared<TieredRewardDefinition>();
    // Tier0 comes first and has a counter of its own. The single roll on the shared drop below
    // therefore proves a choice by id and not by position.
    tiers->RewardDefinitions = {{"Tier0", std::make_shared<CountingDefinition>()}, {"", drop}};
    timed->ChestDropDefinition = tiers;
    const std::shared_ptr<ChestRewardInstance> opened = timed->GetChestRewardInstance();
    EXPECT_EQ(opened->ChestDefinition(), timed);
    ASSERT_EQ(opened->Rewards()->size(), 1u);
    EXPECT_EQ(drop->rolls, 1);

    // Removes the entry with the empty id. Tier0 remains but is not used instead: the instance
    // comes back without rewards, still naming its chest, and a warning is logged.
    tiers->RewardDefinitions.pop_back();
    engine::LogCapture log;
    const std::shared_ptr<ChestRewardInstance> empty = timed->GetChestRewardInstance();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->ChestDefinition(), timed);
    EXPECT_TRUE(empty->Rewards()->empty());
    EXPECT_TRUE(log.Contains("[TimedChest] Supply has no reward for the empty tier id"));
}

class DistributedCurrencyTest : public ChestRewardsTest {
protected:
    std::shared_ptr<CurrencyDefinitionInt> Currency(const std::string& id) {
        auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        currency->SetUniqueID(id);
        return currency;
    }
    // The amounts of the result's leaves, in order, with their currencies.
    static std::vector<std::pair<std::string, int>> AmountsOf(const std::shared_ptr<IRewardInstance>& reward) {
        std::vector<std::pair<std::string, int>> amounts;
        const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get());
        // Another kind of reward gives an empty list, and leaves that are not currency rewards are
        // skipped, so a wrong result shows up as a failed comparison.
        if (multi == nullptr) return amounts;
        for (const auto& child : *multi->Rewards()) {
            const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(child.get());
            if (leaf != nullptr)
                amounts.emplace_back(leaf->Amount().CurrencyDefinition()->UniqueID(), leaf->Amount().Value());
        }
        return amounts;
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = Currency("Gold"), gems = Currency("Gems"), keys = Currency("Keys");
    // Installed as the random source when the fixture is built, so the draws queued here are the
    // ones a definition gets.
    std::shared_ptr<ScriptedRewardRandom> random = ScriptedRewardRandom::Install();
};

TEST_F(DistributedCurrencyTest, TheTotalIsSpreadByTheDrawnWeightsWithTheFractionsCarriedOn) {
    using Amounts = std::vector<std::pair<std::string, int>>;
    // For the first case, each share of 10 is 3.33: gold gets 3 and passes on 0.33, gems have 3.67
    // and get 3, keys have 4 and get 4. With weights 3 and 1 and a total of 7, gold has 5.25 and
    // gets 5, and gems have 1.75 plus 0.25, so 2. The expected amounts add up to the total in
    // every case.
    const struct {
        std::vector<RangeWeightedCurrency> list;
        std::vector<float> weights;
        int total;
        Amounts expected;
    } cases[] = {
        {{{gold, 1, 1}, {gems, 1, 1}, {keys, 1, 1}}, {1, 1, 1}, 10, {{"Gold", 3}, {"Gems", 3}, {"Keys", 4}}},
        {{{gold, 1, 1}, {gems, 1, 1}}, {1, 1}, 1, {{"Gold", 0}, {"Gems", 1}}},
        {{{gold, 1, 3}, {gems, 1, 3}}, {3, 1}, 7, {{"Gold", 5}, {"Gems", 2}}},
        // A currency listed twice gets both shares, so that nothing of the total is lost.
        {{{gold, 1, 1}, {gems, 1, 1}, {gold, 1, 1}}, {1, 1, 1}, 9, {{"Gold", 6}, {"Gems", 3}}},
        // Weights of nothing leave the whole total to the first currency.
        {{{gold, 0, 0}, {gems, 0, 0}}, {0, 0}, 5, {{"Gold", 5}, {"Gems", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // One prepared weight per list entry, used in list order. A currency listed twice needs
        // two.
        random->floats.assign(c.weights.begin(), c.weights.end());
        // The recorded ranges pile up over the cases, so they are cleared to let the count below
        // match this list alone.
        random->floatRanges.clear();
        RandomDistributedCurrencyIntRewardDefinition definition(c.list, c.total);
        EXPECT_EQ(AmountsOf(definition.CreateReward(false)), c.expected);
        // Nothing left over together with one range per entry means one draw for each entry and no
        // more.
        EXPECT_TRUE(random->floats.empty());
        ASSERT_EQ(random->floatRanges.size(), c.list.size());
        EXPECT_EQ(random->floatRanges[0], std::make_pair(c.list[0].minWeight, c.list[0].maxWeight));
    }
}

TEST_F(DistributedCurrencyTest, AnEmptyListGivesAnEmptyReward) {
    RandomDistributedCurrencyIntRewardDefinition definition({}, 10);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(definition.CreateReward(false)), nullptr);
    // The empty list is handled before the random source is touched, so it does not shift later
    // draws.
    EXPECT_EQ(random->draws, 0);
    EXPECT_EQ(RandomDistributedCurrencyIntRewardDefinition().totalValue, 1);
    const RangeWeightedCurrency entry;
    EXPECT_FLOAT_EQ(entry.minWeight, 1.0f);
    EXPECT_FLOAT_EQ(entry.maxWeight, 3.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
