/*
 * Pins how a currency reward is split over a fixed number of buckets. A RewardDivider passes
 * integer currency on to an IntCurrencyDivider, which uses a SingleIntCurrencyDivider to choose
 * the share of each bucket; some tests call that last one directly. With more units than buckets
 * the abundance distribution shapes the shares, and with fewer the shortage distribution chooses
 * which buckets get a unit. Results are turned into short texts or plain numbers for comparison,
 * and a seeded global generator keeps the random distributions repeatable.
 */
#include "tests/economy/rewards/RewardDoubles.h"

#include "economy/rewards/AbundanceDistribution.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyFilterMode.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/IntCurrencyDivider.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomMode.h"
#include "economy/rewards/RewardDivider.h"
#include "economy/rewards/ShortageDistribution.h"
#include "economy/rewards/SingleIntCurrencyDivider.h"

#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "core/random/RandomHelper.h"
#include "core/random/RandomXS.h"

#include "engine/assets/Asset.h"
#include "tests/economy/currencies/CurrencyWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Currency = std::shared_ptr<ABaseCurrencyDefinition>;
using Vanto::Utils::Helpers::Random::RandomHelper;
using Vanto::Utils::Helpers::Random::RandomXS;

// Builds an integer currency leaf, the kind of reward these dividers split.
std::shared_ptr<CurrencyIntRewardInstance> Int(const Currency& currency, int value) {
    return std::make_shared<CurrencyIntRewardInstance>(currency, value);
}

// "Gold 2 Diamond 1" per bucket, "-" for an empty one.
std::string Bucket(const std::shared_ptr<IRewardInstance>& bucket) {
    if (!bucket) return "-";
    if (const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(bucket.get()))
        return leaf->CurrencyDefinition()->UniqueID() + " " + std::to_string(leaf->Value());
    if (const auto* leaf = dynamic_cast<const TestLeaf*>(bucket.get())) return leaf->tag;
    // Braces mark a wrapper, so "{Gold 2}" and "Gold 2" stay distinct and the tests can see
    // whether a bucket was wrapped. A type not handled here reads as "{}".
    std::string text;
    if (const auto* multi = dynamic_cast<const MultiRewardInstance*>(bucket.get()))
        for (const auto& child : *multi->Rewards()) text += (text.empty() ? "" : " ") + Bucket(child);
    return "{" + text + "}";
}
// A null list gives no texts, just like a list of no buckets, so tests that care about null
// compare the pointer itself.
std::vector<std::string> Buckets(const std::shared_ptr<RewardInstanceList>& list) {
    std::vector<std::string> buckets;
    if (list)
        for (const auto& bucket : *list) buckets.push_back(Bucket(bucket));
    return buckets;
}
// The gold units of each bucket that holds a single leaf, 0 for an empty one.
std::vector<int> Units(const std::shared_ptr<RewardInstanceList>& list) {
    std::vector<int> units;
    // The list is dereferenced without a check, so callers must know it is not null.
    for (const auto& bucket : *list) {
        // A bucket that holds anything but a single currency leaf also counts as 0, so mixed
        // buckets should go through Bucket instead.
        const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(bucket.get());
        units.push_back(leaf ? leaf->Value() : 0);
    }
    return units;
}

// Holds the seeded generator for the length of one test and builds the chain of dividers.
class RewardDivision : public CurrencyWorld {
protected:
    // The generator is global, so it is set for each test anew and the order in which tests run
    // does not change the numbers.
    RewardDivision() { RandomHelper::SetGlobalRng(std::make_shared<RandomXS>(20240611u)); }
    // Takes the seeded generator out again, so it does not carry over into tests of other
    // fixtures.
    ~RewardDivision() override { RandomHelper::SetGlobalRng(nullptr); }

    // The filter is left at its default; tests that need a whitelist or blacklist set it on the
    // returned asset.
    std::shared_ptr<SingleIntCurrencyDivider> Single(AbundanceDistribution abundance, float steepness,
                                                     ShortageDistribution shortage) {
        auto single = engine::Asset::CreateInstance<SingleIntCurrencyDivider>();
        single->AbundanceDistribution = abundance;
        single->Steepness = steepness;
        single->ShortageDistribution = shortage;
        return single;
    }
    // Wires in a divider for integer currencies only, which matters for rewards that hold other
    // kinds.
    std::shared_ptr<RewardDivider> Divider(std::shared_ptr<SingleIntCurrencyDivider> single) {
        auto intDivider = engine::Asset::CreateInstance<IntCurrencyDivider>();
        intDivider->SingleIntCurrencyDivider = std::move(single);
        auto divider = engine::Asset::CreateInstance<RewardDivider>();
        divider->SingleTypeDividers = {intDivider};
        return divider;
    }

    // Copied while the fixture is being constructed, so diamond must already be set by the base
    // class's constructor. In texts it appears as "Diamond".
    Currency gems = diamond;
};

TEST_F(RewardDivision, UnitsSpreadByTheDistributionOfTheirCase) {
    struct Case {
        const char* name;
        int units;
        int buckets;
        AbundanceDistribution abundance;
        float steepness;
        ShortageDistribution shortage;
        std::vector<int> expected;
    };
    const auto linear = AbundanceDistribution::Linear;
    // In the steep case the shares match a line whose last value is 3 times its first: 2.5, 4.17,
    // 5.83 and 7.5 add up to 20, and rounding with halves to even gives 2, 4, 6 and 8. Equidistant
    // spreads 3 units over 5 buckets as first, middle and last, while a single unit goes to the
    // last bucket. With as many units as buckets each gets one, even when both distributions are
    // random.
    const std::vector<Case> cases{
        {"even ramp", 10, 5, linear, 1.0f, ShortageDistribution::Equidistant, {2, 2, 2, 2, 2}},
        {"steep ramp, 2.5 to even", 20, 4, linear, 3.0f, ShortageDistribution::Equidistant, {2, 4, 6, 8}},
        {"one bucket", 7, 1, linear, 3.0f, ShortageDistribution::Equidistant, {7}},
        {"fill from right", 2, 5, linear, 1.0f, ShortageDistribution::FillFromRight, {0, 0, 0, 1, 1}},
        {"fill from left", 2, 5, linear, 1.0f, ShortageDistribution::FillFromLeft, {1, 1, 0, 0, 0}},
        {"equidistant", 3, 5, linear, 1.0f, ShortageDistribution::Equidistant, {1, 0, 1, 0, 1}},
        {"equidistant single", 1, 4, linear, 1.0f, ShortageDistribution::Equidistant, {0, 0, 0, 1}},
        {"as many as buckets", 3, 3, AbundanceDistribution::Random, 9.0f, ShortageDistribution::Random, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto single = Single(c.abundance, c.steepness, c.shortage);
        // A null third argument means there are no buckets to add to yet, so a new list is
        // returned.
        auto buckets = single->DivideToInstances(Int(gold, c.units), c.buckets, nullptr);
        ASSERT_NE(buckets, nullptr) << c.name;
        EXPECT_EQ(Units(buckets), c.expected) << c.name;
    }
}

TEST_F(RewardDivision, AVerySteepRampStillHoldsExactlyTheAmountWithNoNegativeBucket) {
    // These amounts are close to the bucket count, where a ramp of 50 would push the low shares to
    // zero. With 12 units in 11 buckets the only valid result is one bucket of 2 and ten of 1.
    for (int units : {12, 11 * 3, 40}) {
        auto buckets = Single(AbundanceDistribution::Linear, 50.0f, ShortageDistribution::Equidistant)
                           ->DivideToInstances(Int(gold, units), 11, nullptr);
        const std::vector<int> shares = Units(buckets);
        // Rounding each share by itself could gain or lose units, so the total is checked exactly.
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), units) << units;
        for (int share : shares) EXPECT_GE(share, 1) << units;
    }
}

TEST_F(RewardDivision, RandomDistributionsPlaceEveryUnit) {
    // 3 units in 6 buckets is a shortage, so the abundance setting has no part here. Where the
    // units land is random and only their total is fixed.
    for (auto shortage : {ShortageDistribution::Random, ShortageDistribution::FlatRandom}) {
        auto buckets =
            Single(AbundanceDistribution::Linear, 1.0f, shortage)->DivideToInstances(Int(gold, 3), 6, nullptr);
        int total = 0;
        // Some buckets stay null in a shortage. The cast to a reference throws on another type, so
        // an unexpected content fails the test and is not counted as zero.
        for (const auto& bucket : *buckets)
            if (bucket) total += dynamic_cast<const CurrencyIntRewardInstance&>(*bucket).Value();
        EXPECT_EQ(total, 3);
    }
    for (auto abundance : {AbundanceDistribution::Random, AbundanceDistribution::LinearWithRandom}) {
        auto buckets =
            Single(abundance, 1.0f, ShortageDistribution::Equidistant)->DivideToInstances(Int(gold, 50), 4, nullptr);
        int total = 0;
        for (const auto& bucket : *buckets) {
            // 50 units are more than the 4 buckets, so here no bucket may stay empty.
            ASSERT_NE(bucket, nullptr);
            total += dynamic_cast<const CurrencyIntRewardInstance&>(*bucket).Value();
        }
        EXPECT_EQ(total, 50);
    }
}

TEST_F(RewardDivision, ARewardOfTwoCurrenciesFillsTheSameBuckets) {
    auto divider = Divider(Single(AbundanceDistribution::Linear, 1.0f, ShortageDistribution::Equidistant));
    auto reward = Multi({Int(gold, 4), Int(gems, 2), Int(gold, 3)});
    auto buckets = divider->DivideToInstances(reward, 3, nullptr);
    // Gold totals 4 + 3 = 7 and lands as 2, 2 and 3. The 2 diamonds are fewer than the 3 buckets
    // and go to the first and the last. Only buckets with two currencies are wrapped.
    EXPECT_EQ(Buckets(buckets), (std::vector<std::string>{"{Gold 2 Diamond 1}", "Gold 2", "{Gold 3 Diamond 1}"}));
    // Division marks the source as claimed, since its value now lies in the buckets.
    EXPECT_TRUE(reward->IsClaimed());

    // The merging add: a bucket's own leaf of the currency grows, other content is wrapped.
    auto given = std::make_shared<RewardInstanceList>(RewardInstanceList{Multi({Int(gold, 1)}), Leaf("item"), nullptr});
    auto merged = divider->DivideToInstances(Int(gold, 3), 3, given);
    // The passed list is changed in place and returned, so a caller's own pointer sees the added
    // units.
    EXPECT_EQ(merged, given);
    // One gold goes to each bucket: the first leaf grows from 1 to 2 inside its wrapper, the plain
    // item gets a wrapper to hold both, and the null bucket takes the bare leaf.
    EXPECT_EQ(Buckets(merged), (std::vector<std::string>{"{Gold 2}", "{item Gold 1}", "Gold 1"}));
}

TEST_F(RewardDivision, FiltersAndFailedChancesLeaveTheListAsPassed) {
    auto whitelist = Single(AbundanceDistribution::Linear, 1.0f, ShortageDistribution::Equidistant);
    // Before its currencies are set the whitelist lets nothing through, and the null passed in
    // comes back as null.
    whitelist->FilterMode = CurrencyFilterMode::Whitelist;
    EXPECT_EQ(whitelist->DivideToInstances(Int(gold, 5), 2, nullptr), nullptr);
    whitelist->Currencies = {gems};
    EXPECT_EQ(whitelist->DivideToInstances(Int(gold, 5), 2, nullptr), nullptr);
    EXPECT_EQ(Buckets(whitelist->DivideToInstances(Int(gems, 2), 2, nullptr)),
              (std::vector<std::string>{"Diamond 1", "Diamond 1"}));
    auto blacklist = Single(AbundanceDistribution::Linear, 1.0f, ShortageDistribution::Equidistant);
    blacklist->FilterMode = CurrencyFilterMode::Blacklist;
    // A blacklist with no currencies set is the reverse and lets gold through.
    EXPECT_NE(blacklist->DivideToInstances(Int(gold, 5), 2, nullptr), nullptr);

    auto divider = Divider(Single(AbundanceDistribution::Linear, 1.0f, ShortageDistribution::Equidistant));
    // A chance of 0 percent fails for each possible draw, so the definition gives no reward to
    // divide.
    CurrencyIntRewardDefinition never(gold, 5, RandomMode::PercentChance, 0.0f);
    EXPECT_EQ(divider->DivideToInstances(never, 3, nullptr), nullptr);
    // Creates three null buckets, which must come back as the same list with nothing added.
    auto given = std::make_shared<RewardInstanceList>(3);
    EXPECT_EQ(divider->DivideToInstances(never, 3, given), given);
    EXPECT_EQ(Buckets(given), (std::vector<std::string>{"-", "-", "-"}));
    CurrencyIntRewardDefinition sure(gold, 3);
    EXPECT_EQ(Buckets(divider->DivideToInstances(sure, 3, nullptr)),
              (std::vector<std::string>{"Gold 1", "Gold 1", "Gold 1"}));
}

TEST_F(RewardDivision, DoubleCurrenciesAreMarkedClaimedButReachNoBucket) {
    auto divider = Divider(Single(AbundanceDistribution::Linear, 1.0f, ShortageDistribution::Equidistant));
    // No divider in the chain handles this type, so only the gold shows in the buckets, yet the
    // double leaf is marked as claimed along with the rest of the reward.
    auto fractional = std::make_shared<CurrencyDoubleRewardInstance>(essence, 4.0);
    auto buckets = divider->DivideToInstances(Multi({fractional, Int(gold, 2)}), 2, nullptr);
    EXPECT_EQ(Buckets(buckets), (std::vector<std::string>{"Gold 1", "Gold 1"}));
    EXPECT_TRUE(fractional->IsClaimed());
}

TEST_F(RewardDivision, BadBucketsAreRejectedBeforeAnythingIsMarked) {
    auto divider = Divider(Single(AbundanceDistribution::Linear, 1.0f, ShortageDistribution::Equidistant));
    auto leaf = Int(gold, 4);
    auto shortList = std::make_shared<RewardInstanceList>(2);
    // Two separate rules: there must be at least one bucket, and a passed list must have as many
    // entries as the count asked for, here 2 against 3.
    EXPECT_THROW(divider->DivideToInstances(leaf, 0, nullptr), std::invalid_argument);
    EXPECT_THROW(divider->DivideToInstances(leaf, 3, shortList), std::invalid_argument);
    // The checks come before any change, so after the exception the reward can still be divided
    // and the list is as it was.
    EXPECT_FALSE(leaf->IsClaimed());
    EXPECT_EQ(Buckets(shortList), (std::vector<std::string>{"-", "-"}));
}

TEST_F(RewardDivision, AnUnknownDistributionThrowsAndLeavesTheAssetReady) {
    // Both settings are invalid, and the amount decides which one is reached: 5 units in 2 buckets
    // use the abundance setting, 1 unit uses the shortage setting.
    auto single = Single(static_cast<AbundanceDistribution>(7), 1.0f, static_cast<ShortageDistribution>(9));
    EXPECT_THROW(single->DivideToInstances(Int(gold, 5), 2, nullptr), std::out_of_range);
    EXPECT_THROW(single->DivideToInstances(Int(gold, 1), 2, nullptr), std::out_of_range);
    // Only the abundance setting is repaired. 4 units in 2 buckets never reach the shortage
    // setting, so its bad value does no harm.
    single->AbundanceDistribution = AbundanceDistribution::Linear;
    // Nothing of the failed divisions is left behind.
    EXPECT_EQ(Units(single->DivideToInstances(Int(gold, 4), 2, nullptr)), (std::vector<int>{2, 2}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
