/*
 * Pins down helpers that pick, shuffle and split at random, by feeding them scripted draws and
 * checking the results together with the bounds they asked for. This fixes the order and number of
 * draws as well as the outcome, since a script that runs out throws. Scripted floats act as
 * fractions of a total, scripted ints as indices into what is left of a pool. Rules that must hold
 * whatever is drawn are tested with a seeded RandomXS instead.
 */
#include "core/random/RandomHelper.h"
#include "core/random/RandomXS.h"

#include "tests/core/random/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quarnis::Vanto::Utils::Helpers::Random;
using quarnis::tests::ScriptedRandom;

namespace {
// Weight() is what the helper reads. The defaults matter too: an item with an empty name is the
// answer for an empty list.
struct Weighted {
    std::string name;
    float weight = 0;
    // Has to be const, as the helper is also given const pointers to items.
    float Weight() const { return weight; }
};
} // namespace

TEST(RandomHelper, RandomWeightedPicksByRunningSums) {
    RandomXS rng(123u);
    const float leading[] = {0, 0, 5};
    // The running sum stays at 0 over the first two entries, and no roll is below 0, so index 2 is
    // the one possible pick.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomHelper::RandomWeighted(leading, &rng), 2);
    const float zeros[] = {0, 0, 0};
    // With a total of 0 the roll is 0 and not below any sum, so the last index is the fallback. An
    // empty list has no last index and gives -1.
    EXPECT_EQ(RandomHelper::RandomWeighted(zeros, &rng), 2);
    EXPECT_EQ(RandomHelper::RandomWeighted({}, &rng), -1);

    ScriptedRandom scripted;
    // The weights total 4, with running sums 1, 2 and 4. 0.5 rolls 2, which is first below 4, at
    // index 2; 0.49 rolls 1.96, which is below 2, at index 1.
    scripted.floats = {0.5f, 0.49f};
    const float weights[] = {1, 1, 2};
    EXPECT_EQ(RandomHelper::RandomWeighted(weights, &scripted), 2); // roll 2 is not below 2
    EXPECT_EQ(RandomHelper::RandomWeighted(weights, &scripted), 1);
}

TEST(RandomHelper, RandomWeightedItemFallsBackToTheLast) {
    const std::vector<Weighted> items{{"a", 1}, {"b", 0}, {"c", 1}};
    ScriptedRandom scripted;
    // The weights total 2 and the sums are 1, 1 and 2. The rolls are 0, 1 and 2: the first is
    // below 1 and picks a, the second passes both a and b, and the third is below no sum.
    scripted.floats = {0.0f, 0.5f, 1.0f};
    EXPECT_EQ(RandomHelper::RandomWeightedItem(items, scripted).name, "a");
    EXPECT_EQ(RandomHelper::RandomWeightedItem(items, scripted).name, "c"); // zero weight skipped
    EXPECT_EQ(RandomHelper::RandomWeightedItem(items, scripted).name, "c"); // roll at the sum
    const std::vector<Weighted> zeros{{"x", 0}, {"y", 0}};
    ScriptedRandom z;
    // Two floats for the three calls that use z, so at most two of them may draw; a third draw
    // would throw.
    z.floats = {0.0f, 0.0f};
    EXPECT_EQ(RandomHelper::RandomWeightedItem(zeros, z).name, "y");
    EXPECT_EQ(RandomHelper::RandomWeightedItem(std::vector<Weighted>{}, z).name, "");

    Weighted pointed{"p", 2};
    const std::vector<const Weighted*> pointers{&pointed};
    // A list of pointers gives back the pointer itself, so the result can be compared by address.
    EXPECT_EQ(RandomHelper::RandomWeightedItem(pointers, z), &pointed);
}

TEST(RandomHelper, SingleItemsAndPops) {
    RandomXS rng(9u);
    // An empty list yields a value-initialised item, which is 0 for int.
    EXPECT_EQ(RandomHelper::RandomItem(std::vector<int>{}, rng), 0);
    EXPECT_EQ(RandomHelper::RandomItem(std::vector<int>{7}, rng), 7);

    std::vector<std::string> empty;
    // Starts with text in it, to show that a failed pop clears the result and does not leave the
    // old value behind.
    std::string result = "stale";
    EXPECT_FALSE(RandomHelper::TryPopRandomItem(empty, result, &rng));
    EXPECT_EQ(result, "");
    std::vector<std::string> one{"only"};
    EXPECT_TRUE(RandomHelper::TryPopRandomItem(one, result, &rng));
    EXPECT_EQ(result, "only");
    EXPECT_TRUE(one.empty());

    ScriptedRandom scripted;
    scripted.ints = {1};
    std::vector<std::string> three{"a", "b", "c"};
    EXPECT_TRUE(RandomHelper::TryPopRandomItem(three, result, &scripted));
    EXPECT_EQ(result, "b");
    EXPECT_EQ(three, (std::vector<std::string>{"a", "c"}));
}

TEST(RandomHelper, RandomItemsAreDistinctPicksOfTheRange) {
    const std::vector<int> items{10, 11, 12, 13, 14};
    ScriptedRandom scripted;
    scripted.ints = {0, 3, 0};
    // Pool 10..14: take [0]=10, pool -> 14 11 12 13; take [3]=13, pool -> 14 11 12; take [0]=14.
    EXPECT_EQ(RandomHelper::RandomItems(items, 3, 0, -1, &scripted), (std::vector<int>{10, 13, 14}));
    // Each pick shrinks the pool by one, and the bound asked for shrinks with it. That is what
    // keeps the picks distinct.
    EXPECT_EQ(scripted.asked, (std::vector<int>{5, 4, 3}));

    RandomXS rng(4u);
    const auto all = RandomHelper::RandomItems(items, 5, 0, -1, &rng);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), std::set<int>(items.begin(), items.end()));
    // The end index is exclusive: 1 to 3 covers the items at 1 and 2, which are 11 and 12. An end
    // of -1, as above, reaches to the end of the list.
    const auto sub = RandomHelper::RandomItems(items, 2, 1, 3, &rng);
    for (const int v : sub) EXPECT_TRUE(v == 11 || v == 12);

    // Filled with a value that is not among the items, so that untouched slots show: two items
    // written from offset 1 must leave slots 0 and 3 alone.
    std::vector<int> dest(4, -1);
    RandomHelper::RandomItems(items, 2, dest, 1, 0, -1, &rng);
    EXPECT_EQ(dest[0], -1);
    EXPECT_NE(dest[1], -1);
    EXPECT_NE(dest[2], -1);
    EXPECT_EQ(dest[3], -1);

    // Has no script at all and counts a call before it throws, so a count of 0 at the end proves
    // that the arguments were checked before anything was drawn.
    ScriptedRandom untouched;
    EXPECT_THROW(RandomHelper::RandomItems(items, 6, 0, -1, &untouched), std::invalid_argument);
    EXPECT_THROW(RandomHelper::RandomItems(items, -1, 0, -1, &untouched), std::invalid_argument);
    EXPECT_THROW(RandomHelper::RandomItems(items, 1, 3, 2, &untouched), std::invalid_argument);
    // Two items from offset 3 would need five slots, and dest has four.
    EXPECT_THROW(RandomHelper::RandomItems(items, 2, dest, 3, 0, -1, &untouched), std::invalid_argument);
    EXPECT_EQ(untouched.calls, 0);
}

TEST(RandomHelper, RandomOrderSequenceYieldsEveryItemOnce) {
    const std::vector<std::string> items{"a", "b", "c", "d"};
    RandomXS rng(77u);
    const auto sequence = RandomHelper::RandomItemEnumerate(items, &rng);
    for (int walk = 0; walk < 2; ++walk) {
        // A multiset keeps duplicates, so an item that came up twice would be noticed. The
        // sequence is walked twice because each loop must start a complete new pass.
        std::multiset<std::string> seen;
        for (const std::string& s : sequence) seen.insert(s);
        EXPECT_EQ(seen, std::multiset<std::string>(items.begin(), items.end()));
    }
    ScriptedRandom scripted;
    scripted.ints = {1, 0, 1, 0};
    // The sequence is a temporary that is gone after this statement, so the enumerator has to work
    // without it.
    auto e = RandomHelper::RandomItemEnumerate(items, &scripted).GetEnumerator();
    EXPECT_EQ(scripted.calls, 0); // lazy
    std::vector<std::string> order;
    while (e.MoveNext()) order.push_back(e.Current());
    // pool abcd: [1]=b -> a d c; [0]=a -> c d; [1]=d -> c; [0]=c
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "d", "c"}));
    // Unlike the index enumerators further down, this one refuses to be reset.
    EXPECT_THROW(e.Reset(), std::logic_error);
    const std::vector<std::string> none;
    auto empty = RandomHelper::RandomItemEnumerate(none, &scripted).GetEnumerator();
    EXPECT_FALSE(empty.MoveNext());
}

TEST(RandomHelper, ShuffleDrawsOncePerItem) {
    ScriptedRandom scripted;
    scripted.ints = {0, 0, 0};
    std::vector<int> list{1, 2, 3};
    RandomHelper::ShuffleList(list, &scripted);
    // The last bound is 1: a draw is made for the final item too, although it has no choice left.
    EXPECT_EQ(scripted.asked, (std::vector<int>{3, 2, 1}));
    // n=2 swaps with 0 -> 3 2 1; n=1 swaps with 0 -> 2 3 1; n=0 itself.
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    std::vector<int> single{5};
    RandomHelper::ShuffleList(single, &scripted);
    // A list of one item is left alone without a draw, so the count stays at the three from
    // before.
    EXPECT_EQ(scripted.calls, 3);
}

TEST(RandomHelper, IndexEnumeratorsArePermutations) {
    RandomXS rng(5u);
    for (const int length : {0, 1, 7}) {
        std::vector<int> seen;
        for (const int i : RandomHelper::RandomIndexEnumerate(length, &rng)) seen.push_back(i);
        // Sorting turns any permutation into 0, 1, 2 and so on, so a missing or repeated index
        // shows up as a difference.
        std::sort(seen.begin(), seen.end());
        std::vector<int> expected(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(seen, expected) << length;
    }
    RandomUshortIndexEnumerator e(3, &rng);
    std::set<int> first;
    while (e.MoveNext()) first.insert(e.Current());
    // Starts a full new pass. Sets are compared because the order of the second pass may differ.
    e.Reset();
    std::set<int> again;
    while (e.MoveNext()) again.insert(e.Current());
    EXPECT_EQ(first, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(again, first);
    RandomIndexEnumerator none(0, &rng);
    EXPECT_FALSE(none.MoveNext());
    none.Reset();
    EXPECT_FALSE(none.MoveNext());
}

TEST(RandomHelper, ValueDistributionSplitsTheValue) {
    ScriptedRandom one;
    one.floats = {0.3f};
    // A single bucket takes the whole value whatever the fraction, yet one draw is still made.
    EXPECT_EQ(RandomHelper::RandomValueDistribution(10, 1, &one), (std::vector<int>{10}));
    EXPECT_EQ(one.calls, 1);

    ScriptedRandom halves;
    halves.floats = {0.25f, 0.25f, 0.5f};
    // 10 * 0.25 = 2.5 -> 2 (halves to even) twice; the last takes 6.
    EXPECT_EQ(RandomHelper::RandomValueDistribution(10, 3, &halves), (std::vector<int>{2, 2, 6}));

    ScriptedRandom zeros;
    zeros.floats = {0, 0, 0};
    // The last bucket receives what the others leave, here all 9, which keeps the sum right when
    // the earlier shares are zero.
    EXPECT_EQ(RandomHelper::RandomValueDistribution(9, 3, &zeros), (std::vector<int>{0, 0, 9}));

    ScriptedRandom over;
    over.floats = {0.5f, 0.5f, 0.0f};
    // 3 * 0.5 = 1.5 -> 2, then 2 again, but only 1 is left.
    EXPECT_EQ(RandomHelper::RandomValueDistribution(3, 3, &over), (std::vector<int>{2, 1, 0}));
}

TEST(RandomHelper, ValueDistributionBucketsAlwaysSumToTheValue) {
    struct Case {
        int value;
        int buckets;
    };
    // Covers zero, a negative value, more buckets than units and larger totals, where rounding the
    // shares could miss the sum.
    for (const Case c : {Case{0, 1}, Case{0, 4}, Case{1, 5}, Case{2, 3}, Case{3, 3}, Case{5, 2}, Case{7, 6},
                         Case{100, 4}, Case{101, 7}, Case{-5, 3}, Case{1000000, 9}}) {
        // Differs between many of the cases and stays above zero; the smallest is 31 - 5 + 3 = 29.
        RandomXS rng(static_cast<unsigned>(31 + c.value + c.buckets));
        for (int draw = 0; draw < 200; ++draw) {
            const auto parts = RandomHelper::RandomValueDistribution(c.value, c.buckets, &rng);
            ASSERT_EQ(parts.size(), static_cast<std::size_t>(c.buckets));
            long long sum = 0;
            for (const int p : parts) {
                // No bucket may have the opposite sign to the value, so an overshoot cannot be
                // hidden by a later bucket that compensates for it.
                ASSERT_TRUE(c.value >= 0 ? p >= 0 : p <= 0) << c.value << " in " << c.buckets << ": " << p;
                sum += p;
            }
            ASSERT_EQ(sum, c.value) << c.value << " in " << c.buckets << ", draw " << draw;
        }
    }
}

TEST(RandomHelper, SortedUniqueRangedArrays) {
    ScriptedRandom none;
    // Five values from a range of five leave nothing to choose, so the range comes back without a
    // draw.
    EXPECT_EQ(RandomHelper::RandomSortedUniqueRangedArray(5, 0, 5, &none), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(none.calls, 0);

    ScriptedRandom pool;
    // Index 2 takes the value 2 from the pool and index 0 then takes 0; the result is sorted
    // afterwards.
    pool.ints = {2, 0};
    // ratio 1.5: pool 0 1 2 -> take 2, then 0
    EXPECT_EQ(RandomHelper::RandomSortedUniqueRangedArray(2, 0, 3, &pool), (std::vector<int>{0, 2}));
    EXPECT_EQ(pool.asked, (std::vector<int>{3, 2}));

    ScriptedRandom rejection;
    // The second 3 is thrown away, which costs a third draw. 3 and 1 remain and are returned in
    // ascending order.
    rejection.ints = {3, 3, 1};
    // ratio 2: the repeated 3 is drawn again
    EXPECT_EQ(RandomHelper::RandomSortedUniqueRangedArray(2, 0, 4, &rejection), (std::vector<int>{1, 3}));
    EXPECT_EQ(rejection.calls, 3);
}

TEST(RandomHelper, GaussianAndSphere) {
    ScriptedRandom scripted;
    // The first draw sets the radius and the second the angle, so their order matters. Here the
    // sine is 1 and the radius about 1.177, which gives 3 + 1.177 * 2, about 5.355.
    scripted.floats = {0.5f, 0.25f};
    const float expected = 3.0f + std::sqrt(-2.0f * std::log(0.5f)) * std::sin(0.25f * 6.2831855f) * 2.0f;
    EXPECT_FLOAT_EQ(RandomHelper::NextGaussian(scripted, 3, 2), expected);
    ScriptedRandom zero;
    // The logarithm of 0 is minus infinity, so a first draw of 0 has to be handled before it
    // reaches the formula.
    zero.floats = {0.0f, 0.25f};
    EXPECT_TRUE(std::isfinite(RandomHelper::NextGaussian(zero, 0, 1)));

    auto rng = std::make_shared<RandomXS>(8u);
    // NextSphericalRandom takes no generator, so a fixed seed can reach it through the global one
    // alone. The test clears that again at its end.
    RandomHelper::SetGlobalRng(rng);
    engine::Vector3 p;
    RandomHelper::NextSphericalRandom(p);
    EXPECT_NEAR(p.Magnitude(), 1.0f, 1e-5f);
    RandomHelper::SetGlobalRng(nullptr);
}

TEST(RandomHelper, RandomRangesAreHalfOpen) {
    for (int i = 0; i < 200; ++i) {
        // Bounds beyond the range of a 32-bit int, only three apart: a bound cut to 32 bits would
        // land far outside the checked range.
        const auto big = RandomHelper::RandomRange(std::int64_t{5'000'000'000}, std::int64_t{5'000'000'003});
        ASSERT_GE(big, 5'000'000'000);
        ASSERT_LT(big, 5'000'000'003);
        const int small = RandomHelper::RandomRange(-2, 2);
        ASSERT_GE(small, -2);
        ASSERT_LT(small, 2);
    }
}
