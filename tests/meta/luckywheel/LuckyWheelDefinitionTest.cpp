/*
 * Checks how a wheel is filled and where it lands. For each segment the definition draws one
 * reward by weight, leaving out repeats if the segment is unique, and then lands on one of the
 * filled segments by segment weight. Most tests set the segments, call Fill and compare the texts
 * and the landed index it returns. The random generator is seeded where a draw has more than one
 * possible outcome or is repeated, so those results can be reproduced. The last test replaces the
 * segments through the remote config.
 */
#include "meta/luckywheel/LuckyWheelDefinition.h"

#include "tests/engine/EngineTest.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/IFilteredRewardGenerator.h"

#include "economy/records/CurrencyDefinitions.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A filtered generator that offers its amounts in order and gives the first that passes the filter.
class FilteredGold : public IRewardDefinition, public IFilteredRewardGenerator {
public:
    FilteredGold(std::shared_ptr<CurrencyDefinitionInt> gold, std::vector<int> amounts)
        : _gold(std::move(gold)), _amounts(std::move(amounts)) {}
    // The plain roll knows no filter and gives the first amount, so the list must not be empty.
    // TryCreateReward goes through here too and is counted as well.
    std::shared_ptr<IRewardInstance> CreateReward(bool) override {
        ++plainRolls;
        return std::make_shared<CurrencyIntRewardDefinition>(_gold, _amounts.front())->CreateReward(true);
    }
    bool TryCreateReward(std::shared_ptr<IRewardInstance>& reward) override {
        reward = CreateReward(false);
        return true;
    }
    bool TryCreateRewardWithException(const Filter& filter, std::shared_ptr<IRewardInstance>& reward) override {
        for (int amount : _amounts) {
            reward = std::make_shared<CurrencyIntRewardDefinition>(_gold, amount)->CreateReward(true);
            if (filter(reward)) return true;
        }
        // The loop leaves the last refused reward in the output, so it is cleared before failure
        // is reported.
        reward = nullptr;
        return false;
    }
    // Counts the rolls made without a filter, which shows whether the wheel asked the filtered way
    // or fell back.
    int plainRolls = 0;

private:
    std::shared_ptr<CurrencyDefinitionInt> _gold;
    std::vector<int> _amounts;
};

class LuckyWheelDefinitionTest : public engine::test::EngineTest {
protected:
    LuckyWheelDefinitionTest() {
        // This ID is the name in the expected texts, as in "Gold 100", and the "UID" that the
        // remote rewards refer to.
        gold->SetUniqueID("Gold");
        wheel = engine::Asset::CreateInstance<LuckyWheelDefinition>();
    }

    std::shared_ptr<IRewardDefinition> Gold(int amount) const {
        return std::make_shared<CurrencyIntRewardDefinition>(gold, amount);
    }
    // What each segment shows ("" for nothing), and which segment the spin lands on (-1 for none).
    std::vector<std::string> Fill(int& landed) const {
        LuckyWheelDefinition::RewardList all;
        std::shared_ptr<IRewardInstance> resolved;
        wheel->GenerateRewards(all, resolved);
        std::vector<std::string> shown;
        landed = -1;
        for (std::size_t i = 0; i < all.size(); ++i) {
            shown.push_back(all[i] ? Describe(all[i]) : "");
            // The landed segment is found by pointer and not by text, so two segments showing the
            // same amount are still told apart. Without the check for a null result, an empty
            // segment would compare equal to it and be taken as the landing.
            if (resolved && all[i] == resolved) landed = static_cast<int>(i);
        }
        return shown;
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<LuckyWheelDefinition> wheel;
};

TEST_F(LuckyWheelDefinitionTest, AUniqueSegmentNeverRepeatsAnEarlierSegmentsReward) {
    struct Case {
        const char* name;
        bool secondUnique;
        std::vector<std::string> allowedSecond;
    };
    const Case cases[] = {
        {"unique", true, {"Gold 50"}},
        {"not unique", false, {"Gold 100", "Gold 50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A segment is its weighted rewards, its own weight and its unique flag. The first can
        // only give 100, so a unique second segment is left with 50, while one that is not unique
        // draws either with equal chance.
        wheel->segmentDefinitions = {{{{Gold(100), 1}}, 1, true}, {{{Gold(100), 1}, {Gold(50), 1}}, 1, c.secondUnique}};
        engine::Random::InitState(7);
        std::map<std::string, int> seen;
        for (int fill = 0; fill < 200; ++fill) {
            int landed = 0;
            const std::vector<std::string> shown = Fill(landed);
            // The lines below index both segments, so a wrong count has to stop the test here.
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[0], "Gold 100");
            ++seen[shown[1]];
        }
        for (const auto& [text, count] : seen)
            EXPECT_NE(std::find(c.allowedSecond.begin(), c.allowedSecond.end(), text), c.allowedSecond.end()) << text;
        // Together with the check above, this demands that each allowed reward also turned up at
        // least once. With two equal weights, 200 fills are far more than enough for that.
        EXPECT_EQ(seen.size(), c.allowedSecond.size());
    }
}

TEST_F(LuckyWheelDefinitionTest, AUniqueSegmentWithNothingLeftDrawsNothingAndIsNeverLandedOn) {
    // The second segment has nothing but the reward already shown by the first. Its weight of 5
    // against 1 would win about five landings in six if an empty segment could still be chosen, so
    // 50 landings on the first show that it cannot.
    wheel->segmentDefinitions = {{{{Gold(100), 1}}, 1, false}, {{{Gold(100), 1}}, 5, true}};
    engine::Random::InitState(3);
    for (int fill = 0; fill < 50; ++fill) {
        int landed = -1;
        EXPECT_EQ(Fill(landed), (std::vector<std::string>{"Gold 100", ""}));
        EXPECT_EQ(landed, 0);
    }
}

TEST_F(LuckyWheelDefinitionTest, SegmentWeightsDecideTheLandingAndRewardWeightsOnlyWhatIsShown) {
    // The first segment shows 10 nine times in ten; that must not change how often it is landed on.
    wheel->segmentDefinitions = {{{{Gold(10), 9}, {Gold(20), 1}}, 3, false}, {{{Gold(30), 1}}, 1, false}};
    engine::Random::InitState(11);
    int landedFirst = 0;
    int showsTen = 0;
    // Enough draws for the tolerance below: at 8000 the share of 0.75 has a standard deviation of
    // about 0.005, so 0.02 is some four times that. Fewer fills would need a wider tolerance.
    const int fills = 8000;
    for (int fill = 0; fill < fills; ++fill) {
        int landed = -1;
        const std::vector<std::string> shown = Fill(landed);
        // A fill without a landing would otherwise be counted silently as one on the second
        // segment.
        ASSERT_NE(landed, -1);
        landedFirst += landed == 0 ? 1 : 0;
        showsTen += shown[0] == "Gold 10" ? 1 : 0;
    }
    // Segment weights of 3 and 1 give 3 / 4 = 0.75, and the first segment's reward weights of 9
    // and 1 give 9 / 10 = 0.9 for what it shows.
    EXPECT_NEAR(static_cast<double>(landedFirst) / fills, 0.75, 0.02);
    EXPECT_NEAR(static_cast<double>(showsTen) / fills, 0.9, 0.02);
}

TEST_F(LuckyWheelDefinitionTest, AFilteredGeneratorIsAskedForARewardThatDiffersFromEarlierOnes) {
    auto generator = std::make_shared<FilteredGold>(gold, std::vector<int>{100, 70});
    wheel->segmentDefinitions = {{{{Gold(100), 1}}, 1, false}, {{{generator, 1}}, 1, true}};
    int landed = -1;
    // The filter refuses 100, which the first segment shows, and accepts 70, so the reward comes
    // from the filtered call and no plain roll is made.
    EXPECT_EQ(Fill(landed), (std::vector<std::string>{"Gold 100", "Gold 70"}));
    EXPECT_EQ(generator->plainRolls, 0);
    // Nothing passes: the plain roll is tried and, repeating the first segment, skipped.
    auto exhausted = std::make_shared<FilteredGold>(gold, std::vector<int>{100});
    wheel->segmentDefinitions[1].rewards = {{exhausted, 1}};
    EXPECT_EQ(Fill(landed), (std::vector<std::string>{"Gold 100", ""}));
    // The filtered call fails once and is followed by a single plain roll. That gives 100 again,
    // so the segment stays empty.
    EXPECT_EQ(exhausted->plainRolls, 1);
}

TEST_F(LuckyWheelDefinitionTest, RewardsAndSegmentsLeftAtTheirDefaultWeightsAreDrawnAndLandedOn) {
    SegmentDefinition segment;
    // Neither the reward nor the segment is given a weight, so this passes only if the defaults of
    // both types let them be drawn.
    segment.rewards.push_back(WeightedReward{Gold(5)});
    wheel->segmentDefinitions = {segment};
    int landed = -1;
    EXPECT_EQ(Fill(landed), (std::vector<std::string>{"Gold 5"}));
    EXPECT_EQ(landed, 0);
}

// After the fetch a readable, non-empty remote segment list replaces the wheel's; an empty one, or
// one with a reward type outside the allowed ones, keeps what the wheel had.
TEST_F(LuckyWheelDefinitionTest, ARemoteSegmentListReplacesTheWheelsOnlyWhenItCanBeRead) {
    RegistryOptionalScope registryOptional;
    auto currencies = engine::Asset::CreateInstance<CurrencyDefinitions>();
    // The remote rewards name their currency only by its ID, so the currency has to be registered
    // before the list is read.
    currencies->Definitions() = {gold};
    GlobalData::RegisterData<CurrencyDefinitions>(currencies);
    wheel->segmentDefinitions = {SegmentDefinition{{WeightedReward{Gold(5), 1}}, 1, false}};
    wheel->remoteSegmentDefinitions.RemoteId = "lucky_wheel_segments";
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {wheel};
    GlobalData::RegisterData(table);
    // The order matters, as the wheel is not reset between cases: the first list replaces the
    // starting Gold 5, and the two after it must leave that list's Gold 7 and Gold 9 in place.
    const struct {
        const char* value;
        std::vector<std::string> shown;
    } cases[] = {
        {R"([{"rewards":[{"_reward":{"$type":"crcIRewDef","UID":"Gold","V":7},"weight":1}],"weight":1,"isUnique":false},)"
         R"({"rewards":[{"_reward":{"$type":"crcIRewDef","UID":"Gold","V":9},"weight":1}],"weight":2,"isUnique":true}])",
         {"Gold 7", "Gold 9"}},
        {R"([])", {"Gold 7", "Gold 9"}},
        {R"([{"rewards":[{"_reward":{"$type":"NoSuchReward"},"weight":1}],"weight":1,"isUnique":false}])",
         {"Gold 7", "Gold 9"}},
    };
    for (const auto& c : cases) {
        table->DefaultValues = {{"lucky_wheel_segments", c.value}};
        RemoteConfigFetcher::FinishWithoutFetch();
        int landed = -1;
        EXPECT_EQ(Fill(landed), c.shown) << c.value;
    }
    // What a fill shows does not reveal a segment's weight or unique flag, so the values read from
    // the first list are checked directly. They also show that the later lists changed nothing.
    ASSERT_EQ(wheel->segmentDefinitions.size(), 2u);
    EXPECT_FLOAT_EQ(wheel->segmentDefinitions[1].weight, 2);
    EXPECT_TRUE(wheel->segmentDefinitions[1].isUnique);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
