/*
 * Pins how reward definitions test their chance, roll an amount and combine the elements of a
 * list. The fixture installs a scripted random source: a test queues the values to be drawn, calls
 * a definition, then reads back the ranges it asked for and whether the queue was used up. A roll
 * that gives nothing shows up as null or as an EmptyRewardInstance, depending on the method asked.
 * Where a test sets a null source, the same definitions run on the engine's generator, and only
 * bounds and reached values are checked.
 */
#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/economy/rewards/ScriptedRewardRandom.h"

#include "economy/rewards/ABaseRandomAmountRewardDefinition.h"
#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/RandomAmountMode.h"
#include "economy/rewards/RewardRandom.h"
#include "economy/rewards/RewardUtils.h"

#include "economy/records/MultiRewardInstance.h"

#include "engine/core/Random.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// An amount definition whose single roll is a leaf, to see GetAmount on its own.
class AmountDefinition : public ABaseRandomAmountRewardDefinition {
public:
    // The parameter type needs its namespace, because inside the class the plain name
    // RandomAmountMode finds the inherited field assigned below and not the enumeration.
    AmountDefinition(quarnis::RandomAmountMode mode, int min, int max) : ABaseRandomAmountRewardDefinition(min, max) {
        RandomAmountMode = mode;
    }
    // Null is enough here, since the tests of this class call GetAmount and no reward is asked of
    // it.
    std::shared_ptr<IRewardInstance> GetRewardInstance() override { return nullptr; }
};

// Puts the children, null entries included, in a new shared list that the definition is
// constructed from.
std::shared_ptr<MultiRewardDefinition> MultiDefinition(std::vector<std::shared_ptr<IRewardDefinition>> children) {
    return std::make_shared<MultiRewardDefinition>(std::make_shared<RewardDefinitionList>(std::move(children)));
}

// Gives null both for a null reward and for another type, so callers assert the result before they
// use it.
std::shared_ptr<MultiRewardInstance> AsMulti(const std::shared_ptr<IRewardInstance>& reward) {
    return std::dynamic_pointer_cast<MultiRewardInstance>(reward);
}

// A null reward or one of another type reads as "?", so a wrong result fails a comparison with
// readable text and is not dereferenced.
std::string TagOf(const std::shared_ptr<IRewardInstance>& reward) {
    auto leaf = std::dynamic_pointer_cast<TestLeaf>(reward);
    return leaf ? leaf->tag : "?";
}

// GoogleTest builds a new fixture for each test, so queued values and recorded ranges do not carry
// over from one test to the next.
class RewardDefinitions : public engine::test::EngineTest {
protected:
    // Keeping the pointer here lets a test go on reading the script after it has set another
    // source.
    std::shared_ptr<ScriptedRewardRandom> random = ScriptedRewardRandom::Install();
};

// One row of the chance table: the script holds the value the draw will return, and its length is
// also the number of draws expected.
struct ChanceCase {
    RandomMode mode;
    float probability;
    std::vector<float> script; // empty: no draw may happen
    bool passes;
};

TEST_F(RewardDefinitions, ChanceTestsDrawOnlyBelowTheirMaximumAndPassStrictlyBelowTheProbability) {
    // The comparison is strict: at 30 percent a draw of 29.9 passes and 30.0 fails, and at 0 even
    // a draw of 0.0 fails. A probability at or over the maximum (100 or 150 percent, or 1.0 on the
    // unit scale) passes without a draw. A weighted definition fails its own check, also without a
    // draw, because its probability is a weight that counts only among siblings.
    const std::vector<ChanceCase> cases = {
        {RandomMode::WithoutRandom, 0.0f, {}, true},          {RandomMode::PercentChance, 100.0f, {}, true},
        {RandomMode::PercentChance, 150.0f, {}, true},        {RandomMode::PercentChance, 0.0f, {0.0f}, false},
        {RandomMode::PercentChance, 30.0f, {29.9f}, true},    {RandomMode::PercentChance, 30.0f, {30.0f}, false},
        {RandomMode::ZeroToOneChance, 1.0f, {}, true},        {RandomMode::ZeroToOneChance, 0.25f, {0.2499f}, true},
        {RandomMode::ZeroToOneChance, 0.25f, {0.25f}, false}, {RandomMode::WeightedChance, 5.0f, {}, false},
    };
    for (const ChanceCase& c : cases) {
        random->floats.assign(c.script.begin(), c.script.end());
        // Ranges pile up in the shared source, so they are cleared per row to make the count below
        // that row's own.
        random->floatRanges.clear();
        LeafDefinition definition("x", c.mode, c.probability);
        EXPECT_EQ(definition.ShouldPass(), c.passes) << static_cast<int>(c.mode) << " " << c.probability;
        // An empty queue shows that the scripted value was consumed; the count of ranges then
        // shows that no further draw was made.
        EXPECT_TRUE(random->floats.empty());
        EXPECT_EQ(random->floatRanges.size(), c.script.size());
        if (!random->floatRanges.empty()) {
            // The range drawn from follows the mode: 0 to 100 for percentages and 0 to 1 for the
            // unit scale.
            const float maximum = c.mode == RandomMode::PercentChance ? 100.0f : 1.0f;
            EXPECT_EQ(random->floatRanges[0], std::make_pair(0.0f, maximum));
        }
    }
}

TEST_F(RewardDefinitions, ModesOutsideTheirEnumerationsAreOutOfRange) {
    // A cast can put any number in the enumeration, as bad data could. CreateReward(false) runs
    // the chance check and so throws as well, and gives no empty reward.
    LeafDefinition definition("x", static_cast<RandomMode>(7), 1.0f);
    EXPECT_THROW(definition.ShouldPass(), std::out_of_range);
    EXPECT_THROW(definition.CreateReward(false), std::out_of_range);
    // The ends differ, so the amount really depends on the mode; equal ends can be answered
    // without a draw.
    AmountDefinition amount(static_cast<quarnis::RandomAmountMode>(12), 1, 5);
    EXPECT_THROW(amount.GetAmount(), std::out_of_range);
}

TEST_F(RewardDefinitions, AWeightedDefinitionAloneRollsOnlyWhenTheCheckIsSkipped) {
    LeafDefinition definition("w", RandomMode::WeightedChance, 3.0f);
    // Starts as a real leaf, so the null expected afterwards proves that a failed try overwrites
    // the caller's pointer.
    std::shared_ptr<IRewardInstance> reward = std::make_shared<TestLeaf>();
    EXPECT_FALSE(definition.TryCreateReward(reward));
    EXPECT_EQ(reward, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(definition.CreateReward(false)), nullptr);
    // The flag true skips the chance check, which is how a weighted definition can be rolled
    // outside a list.
    EXPECT_EQ(TagOf(definition.CreateReward(true)), "w");
    // Only the call that skipped the check reached GetRewardInstance; the two refused calls must
    // not roll and throw the result away.
    EXPECT_EQ(definition.rolls, 1);
}

TEST_F(RewardDefinitions, ARollOfNothingIsAnEmptyInstanceAndNeverNone) {
    // The default mode needs no chance, so the failure below comes from the null roll alone.
    // TryCreateReward reports it as false, while CreateReward replaces the null with an
    // EmptyRewardInstance that callers can use without a null check.
    LeafDefinition definition;
    definition.yields = false;
    std::shared_ptr<IRewardInstance> reward;
    EXPECT_FALSE(definition.TryCreateReward(reward));
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(definition.CreateReward(true)), nullptr);
}

TEST_F(RewardDefinitions, AmountsOfOneAndOfEqualEndsNeedNoDraw) {
    EXPECT_EQ(AmountDefinition(quarnis::RandomAmountMode::Linear, 3, 3).GetAmount(), 3);
    EXPECT_EQ(AmountDefinition(quarnis::RandomAmountMode::Normal_95, 4, 4).GetAmount(), 4);
    // The mode One ignores the range: 5 to 9 still gives 1.
    EXPECT_EQ(AmountDefinition(quarnis::RandomAmountMode::One, 5, 9).GetAmount(), 1);
    EXPECT_EQ(random->draws, 0);
}

TEST_F(RewardDefinitions, ALinearAmountDrawsFromMinToMaxIncluded) {
    AmountDefinition definition(quarnis::RandomAmountMode::Linear, 2, 4);
    random->ints = {2};
    EXPECT_EQ(definition.GetAmount(), 2);
    // The recorded upper end is exclusive, so 2 to 4 is asked for as 2 to 5; passing 4 would leave
    // the largest amount out of reach.
    EXPECT_EQ(random->intRanges.back(), std::make_pair(2, 5));
    // Max + 1 would overflow at the largest int.
    AmountDefinition widest(quarnis::RandomAmountMode::Linear, 5, std::numeric_limits<int>::max());
    random->ints = {7};
    EXPECT_EQ(widest.GetAmount(), 7);
    EXPECT_EQ(random->intRanges.back(), std::make_pair(5, std::numeric_limits<int>::max()));

    // On the engine's generator every value of the range is reached and nothing else.
    RewardRandom::SetSource(nullptr);
    // With three equally likely values, the chance that 300 draws miss one of them is far below
    // one in a billion, so the exact set can be expected without a seed.
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(definition.GetAmount());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(RewardDefinitions, ANormalAmountRedrawsSamplesOutsideTheRangeAndRoundsHalfToEven) {
    // The ends are given in reverse on purpose: 20 and 10 must act as the range 10 to 20.
    AmountDefinition definition(quarnis::RandomAmountMode::Normal_95, 20, 10);
    // 9.0 is below the range and 20.5 above it, so both are drawn again. The test of the range
    // comes before rounding, since 20.5 would round to an allowed 20. Then 12.5 is accepted and
    // becomes 12, the even neighbour.
    random->normals = {9.0f, 20.5f, 12.5f};
    EXPECT_EQ(definition.GetAmount(), 12);
    EXPECT_TRUE(random->normals.empty());
    ASSERT_EQ(random->normalParameters.size(), 3u);
    EXPECT_FLOAT_EQ(random->normalParameters[0].first, 15.0f);
    // The mean is the middle of the range, 15. The deviation is half the width over 1.96, about
    // 2.55, which puts roughly 95 percent of samples inside 10 to 20.
    EXPECT_FLOAT_EQ(random->normalParameters[0].second, 5.0f / 1.959963985f);
    // Together with 12.5 this settles the rounding: 13.5 gives 14, so halves go neither always
    // down nor always up.
    random->normals = {13.5f};
    EXPECT_EQ(definition.GetAmount(), 14);

    // With real samples the exact amounts are unknown, but the redraw must hold all of them inside
    // the range, again with reversed ends.
    RewardRandom::SetSource(nullptr);
    for (int i = 0; i < 300; ++i) {
        const int amount = definition.GetAmount();
        EXPECT_GE(amount, 10);
        EXPECT_LE(amount, 20);
    }
}

TEST_F(RewardDefinitions, AnAmountOfZeroRollsNothing) {
    auto definition = MultiDefinition({std::make_shared<LeafDefinition>()});
    // The child would pass without a chance, so the null result can only come from the amount.
    definition->Min = definition->Max = 0;
    definition->RandomAmountMode = quarnis::RandomAmountMode::Linear;
    EXPECT_EQ(definition->GetRewardInstance(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(definition->CreateReward(false)), nullptr);
}

TEST_F(RewardDefinitions, AnAmountOfTwoHoldsOneMultiInstancePerRoll) {
    auto definition = MultiDefinition({std::make_shared<LeafDefinition>("a")});
    // Equal ends fix the amount at 2 without a draw.
    definition->Min = definition->Max = 2;
    definition->RandomAmountMode = quarnis::RandomAmountMode::Linear;
    auto outer = AsMulti(definition->CreateReward(false));
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->Rewards()->size(), 2u);
    // With more than one roll the result nests: an outer instance holds one inner instance per
    // roll, and the rolls are not merged into a single list.
    for (const auto& roll : *outer->Rewards()) {
        auto inner = AsMulti(roll);
        ASSERT_NE(inner, nullptr);
        ASSERT_EQ(inner->Rewards()->size(), 1u);
        EXPECT_EQ(TagOf(inner->Rewards()->front()), "a");
    }
}

TEST_F(RewardDefinitions, ASingleWeightedElementRollsOnlyWithAWeightAboveZero) {
    EXPECT_EQ(
        MultiDefinition({std::make_shared<LeafDefinition>("w", RandomMode::WeightedChance, 0.0f)})->GetRewardInstance(),
        nullptr);
    // The list rolls its one weighted element without a draw, though the element would fail its
    // own check. With the default amount of one, the leaf sits directly in the result and there is
    // no nesting.
    auto weighted = AsMulti(MultiDefinition({std::make_shared<LeafDefinition>("w", RandomMode::WeightedChance, 2.0f)})
                                ->GetRewardInstance());
    ASSERT_NE(weighted, nullptr);
    EXPECT_EQ(TagOf(weighted->Rewards()->front()), "w");
    EXPECT_EQ(random->draws, 0);
}

TEST_F(RewardDefinitions, TheWeightedPickTakesTheFirstRunningSumAtLeastTheDrawAndOnlyOne) {
    // The weights 1, 1 and 2 add up to 4, with running sums 1, 2 and 4. The null and the
    // unweighted element take no part in the sum.
    auto definition = MultiDefinition({std::make_shared<LeafDefinition>("a", RandomMode::WeightedChance, 1.0f), nullptr,
                                       std::make_shared<LeafDefinition>("always"),
                                       std::make_shared<LeafDefinition>("b", RandomMode::WeightedChance, 1.0f),
                                       std::make_shared<LeafDefinition>("c", RandomMode::WeightedChance, 2.0f)});
    // A draw of 2.0 equals the second sum and so picks "b"; 2.5 passes it and picks "c". The ends
    // 0.0 and 4.0 are included and still pick an element.
    const std::vector<std::pair<float, std::string>> cases = {{0.0f, "a"}, {2.0f, "b"}, {2.5f, "c"}, {4.0f, "c"}};
    for (const auto& [drawn, picked] : cases) {
        random->floats = {drawn};
        auto result = AsMulti(definition->GetSingleRewardInstance());
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(result->Rewards()->size(), 2u) << drawn;
        // The unweighted element comes first although "a" stands before it in the list: the
        // weighted pick is added after the others.
        EXPECT_EQ(TagOf((*result->Rewards())[0]), "always");
        EXPECT_EQ(TagOf((*result->Rewards())[1]), picked) << drawn;
        EXPECT_EQ(random->floatRanges.back(), std::make_pair(0.0f, 4.0f));
    }
}

TEST_F(RewardDefinitions, ElementsFailingTheirChanceAreAbsentAndNullElementsSkipped) {
    auto definition =
        MultiDefinition({nullptr, std::make_shared<LeafDefinition>("lost", RandomMode::ZeroToOneChance, 0.5f),
                         std::make_shared<LeafDefinition>("kept")});
    // 0.9 is not below 0.5, so "lost" fails. It leaves no empty placeholder behind, and the result
    // has one entry.
    random->floats = {0.9f};
    auto result = AsMulti(definition->GetSingleRewardInstance());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->Rewards()->size(), 1u);
    EXPECT_EQ(TagOf(result->Rewards()->front()), "kept");
    EXPECT_EQ(MultiDefinition({nullptr})->GetSingleRewardInstance(), nullptr);
    EXPECT_EQ(MultiDefinition({nullptr, nullptr})->GetSingleRewardInstance(), nullptr);
    // The pointer is typed because a bare nullptr would fit both the list and the single
    // definition constructor and be ambiguous.
    EXPECT_EQ(MultiRewardDefinition(std::shared_ptr<RewardDefinitionList>()).GetSingleRewardInstance(), nullptr);
}

TEST_F(RewardDefinitions, TheOneDefinitionConstructorSharesAMultiDefinitionsList) {
    auto inner = MultiDefinition({std::make_shared<LeafDefinition>()});
    // Comparing shared pointers compares addresses, so this is the same list and not an equal
    // copy; a change made through one definition shows in the other.
    EXPECT_EQ(MultiRewardDefinition(std::static_pointer_cast<IRewardDefinition>(inner)).RewardDefinitions,
              inner->RewardDefinitions);
    // A null definition gives an empty list, not a null one, so it can be read without a check.
    EXPECT_TRUE(MultiRewardDefinition(std::shared_ptr<IRewardDefinition>()).RewardDefinitions->empty());
    auto leaf = std::make_shared<LeafDefinition>();
    EXPECT_EQ(MultiRewardDefinition(std::static_pointer_cast<IRewardDefinition>(leaf)).RewardDefinitions->front(),
              leaf);
}

TEST_F(RewardDefinitions, ToRewardInstanceUnwrapsOneResultAndGathersSeveralInOrder) {
    // A weighted definition fails its own check, which makes it a handy element that gives
    // nothing, with no draw to script.
    auto failing = std::make_shared<LeafDefinition>("no", RandomMode::WeightedChance, 1.0f);
    auto a = std::make_shared<LeafDefinition>("a");
    auto b = std::make_shared<LeafDefinition>("b");

    // The flag decides what a lone failure becomes: null when true, an EmptyRewardInstance when
    // false. No definitions at all give null even with false.
    EXPECT_EQ(RewardUtils::ToRewardInstance({}, false), nullptr);
    EXPECT_EQ(TagOf(RewardUtils::ToRewardInstance({a}, false)), "a");
    EXPECT_EQ(RewardUtils::ToRewardInstance({failing}, true), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EmptyRewardInstance>(RewardUtils::ToRewardInstance({failing}, false)), nullptr);
    EXPECT_EQ(RewardUtils::ToRewardInstance({failing, failing}, true), nullptr);

    // The factory hands out a known instance, so the test can see that the results go into that
    // object and that it is asked for once, not once per element.
    auto made = std::make_shared<MultiRewardInstance>();
    int calls = 0;
    auto gathered = RewardUtils::ToRewardInstance(
        {a, failing, b},
        [&] {
            ++calls;
            return made;
        },
        true);
    EXPECT_EQ(gathered, made);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(made->Rewards()->size(), 2u);
    EXPECT_EQ(TagOf((*made->Rewards())[0]), "a");
    EXPECT_EQ(TagOf((*made->Rewards())[1]), "b");

    // With null as the second argument a list comes back only if something passed, so callers must
    // expect null when all elements fail.
    auto list = RewardUtils::ToRewardInstanceList({failing, b}, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(RewardUtils::ToRewardInstanceList({failing}, nullptr), nullptr);
}

// The engine generator's normal samples have the asked mean and spread (seeded, so the figures hold).
TEST(EngineRewardRandomTest, NormalSamplesHaveTheAskedMeanAndStandardDeviation) {
    // Fixes the engine's sequence so that the statistics below are the same on each run.
    engine::Random::InitState(17);
    EngineRewardRandom random;
    constexpr int kSamples = 4000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double sample = random.NormalSample(10.0f, 2.0f);
        // One infinite or NaN sample would spoil both sums, so the loop stops at the first and
        // reports its index.
        ASSERT_TRUE(std::isfinite(sample)) << i;
        sum += sample;
        squares += sample * sample;
    }
    const double mean = sum / kSamples;
    // The standard error of the mean is 2 / sqrt(4000), about 0.03, so 0.15 leaves room for nearly
    // five of them.
    EXPECT_NEAR(mean, 10.0, 0.15);
    // The variance is the mean of the squares less the square of the mean: ideally 104 - 100 = 4,
    // whose root is 2.
    EXPECT_NEAR(std::sqrt(squares / kSamples - mean * mean), 2.0, 0.15);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
