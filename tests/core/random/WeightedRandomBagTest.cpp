/*
 * Checks a weighted random picker: the running sums it keeps, how a draw between 0 and 1 selects
 * an entry, and what removal, zero weights, filters and seeds do to the result. A scripted
 * generator feeds exact values where a threshold has to land right on the border between two
 * entries. The tests with a seeded generator look only at which items come out or whether a
 * sequence repeats, not at single picks.
 */
#include "core/random/WeightedRandomBag.h"

#include "base/runtime/SystemRandom.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

using quarnis::Vanto::Utils::Helpers::Random::WeightedRandomBag;

namespace {
// Answers NextDouble from a script.
class ScriptedDoubles final : public base::runtime::SystemRandom {
public:
    explicit ScriptedDoubles(std::deque<double> values) : SystemRandom(1), _values(std::move(values)) {}
    double NextDouble() override {
        // Each call uses up one scripted value, and front() on an empty deque is undefined, so a
        // script needs at least as many values as its test makes draws.
        ++draws;
        const double v = _values.front();
        _values.pop_front();
        return v;
    }
    int draws = 0;

private:
    std::deque<double> _values;
};

std::vector<float> Sums(const WeightedRandomBag<std::string>& bag) {
    std::vector<float> sums;
    for (const auto& e : bag.Entries()) sums.push_back(e.AccumulatedWeight);
    return sums;
}

// With weights 1, 2 and 3 the running sums are 1, 3 and 6. The default empty script is enough only
// for a test that never draws.
WeightedRandomBag<std::string> OneTwoThree(std::deque<double> script = {}) {
    WeightedRandomBag<std::string> bag(std::make_unique<ScriptedDoubles>(std::move(script)));
    bag.AddEntry("one", 1);
    bag.AddEntry("two", 2);
    bag.AddEntry("three", 3);
    return bag;
}
} // namespace

TEST(WeightedRandomBag, AccumulatesAndPicksByThreshold) {
    // A draw is scaled by the total of 6: 0.5 gives 3.0, 0.5000001 gives 3.0000006 and 0.0 gives
    // 0.
    auto bag = OneTwoThree({0.5, 0.5000001, 0.0});
    EXPECT_EQ(Sums(bag), (std::vector<float>{1, 3, 6}));
    EXPECT_EQ(bag.AccumulatedWeight(), 6);
    // An entry covers thresholds up to and including its running sum, so 3.0 still belongs to
    // index 1. The second check needs a comparison in double, because 3.0000001 rounds to 3 as a
    // float.
    EXPECT_EQ(bag.IndexForThreshold(3.0), 1);
    EXPECT_EQ(bag.IndexForThreshold(3.0000001), 2);
    EXPECT_EQ(bag.GetRandom(), "two");   // threshold exactly 3
    EXPECT_EQ(bag.GetRandom(), "three"); // just above 3
    EXPECT_EQ(bag.GetRandom(), "one");
    EXPECT_EQ(bag.Count(), 3);
}

TEST(WeightedRandomBag, RemovingRebuildsTheRunningSums) {
    auto bag = OneTwoThree();
    EXPECT_TRUE(bag.TryRemoveEntry("two"));
    EXPECT_EQ(Sums(bag), (std::vector<float>{1, 4}));
    EXPECT_EQ(bag.AccumulatedWeight(), 4);
    EXPECT_FALSE(bag.TryRemoveEntry("missing"));
    EXPECT_EQ(bag.Count(), 2);

    WeightedRandomBag<std::string> twice;
    twice.AddEntry("x", 1);
    twice.AddEntry("y", 2);
    twice.AddEntry("x", 5);
    // Only the first match goes: the x of weight 5 stays and moves up to index 1, behind y.
    EXPECT_TRUE(twice.TryRemoveEntry("x"));
    ASSERT_EQ(twice.Count(), 2);
    EXPECT_EQ(twice.Entries()[1].Item, "x");
    EXPECT_EQ(twice.Entries()[1].Weight, 5);
    twice.RemoveEntry({99, 5, "x"}); // no equal entry: nothing removed
    EXPECT_EQ(twice.Count(), 2);
}

TEST(WeightedRandomBag, DrawingWithRemovalReturnsEachItemOnce) {
    WeightedRandomBag<std::string> bag(std::make_unique<base::runtime::SystemRandom>(17));
    for (const char* name : {"a", "b", "c", "d"}) bag.AddEntry(name, 1.5f);
    bag.AddEntry("zero", 0);
    std::multiset<std::string> drawn;
    std::string item;
    while (bag.TryGetRandomAndRemove(item)) drawn.insert(item);
    EXPECT_EQ(drawn, (std::multiset<std::string>{"a", "b", "c", "d", "zero"}));
    EXPECT_EQ(bag.GetRandomAndRemove(), "");
    EXPECT_EQ(bag.AccumulatedWeight(), 0);
}

TEST(WeightedRandomBag, ZeroWeightsAndEmptyBags) {
    auto zeroScript = std::make_unique<ScriptedDoubles>(std::deque<double>{0.9, 0.3});
    // The bag takes over the generator, so this raw pointer is kept for reading the draw count and
    // is valid only while the bag lives.
    auto* script = zeroScript.get();
    WeightedRandomBag<std::string> zeros(std::move(zeroScript));
    zeros.AddEntry("first", 0);
    zeros.AddEntry("second", 0);
    // With a total of 0 the threshold is 0 whatever the draw, and the first running sum already
    // covers it.
    EXPECT_EQ(zeros.GetRandom(), "first");

    WeightedRandomBag<std::string> skip(std::make_unique<ScriptedDoubles>(std::deque<double>{0.0}));
    skip.AddEntry("positive", 2);
    skip.AddEntry("zero", 0);
    EXPECT_EQ(skip.GetRandom(), "positive");

    zeros.TryRemoveEntry("first");
    zeros.TryRemoveEntry("second");
    std::string result = "stale";
    EXPECT_FALSE(zeros.TryGetRandom(result));
    EXPECT_EQ(result, "");
    EXPECT_EQ(script->draws, 2); // an empty bag still draws
}

TEST(WeightedRandomBag, FilteringConstructionAndGeneration) {
    const std::vector<std::string> names{"ab", "c", "def"};
    // The lengths 2, 1 and 3 serve as weights, hence the sums 2, 3 and 6.
    WeightedRandomBag<std::string> all(names, [](const std::string& s) { return static_cast<float>(s.size()); });
    EXPECT_EQ(Sums(all), (std::vector<float>{2, 3, 6}));
    WeightedRandomBag<std::string> none(
        names, [](const std::string&) { return 1.0f; }, [](const std::string&) { return false; });
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.GetRandom(), "");

    struct Offer {
        std::string id;
        float odds;
    };
    const std::vector<Offer> offers{{"x", 1}, {"skip", 9}, {"y", 3}};
    // Counts the weight lookups: an offer whose id the filter rejects is never asked for its odds,
    // so three offers give two calls.
    int asked = 0;
    auto bag = WeightedRandomBag<std::string>::GenerateFrom<Offer>(
        offers, [](const Offer& o) { return o.id; },
        [&asked](const Offer& o) {
            ++asked;
            return o.odds;
        },
        [](const std::string& id) { return id != "skip"; });
    EXPECT_EQ(Sums(bag), (std::vector<float>{1, 4}));
    EXPECT_EQ(asked, 2);
}

// A bag made without a generator of its own draws from the engine's seed: a run replayed from one seed
// is offered the same things, and another seed gives other draws.
TEST(WeightedRandomBag, ADefaultBagDrawsTheSameAfterTheSameEngineSeed) {
    const auto draws = [](int seed) {
        // Seeding comes before the bag is built and drawn from, so each run of the lambda starts
        // from the same engine state.
        engine::Random::InitState(seed);
        WeightedRandomBag<int> bag;
        for (int i = 0; i < 100; ++i) bag.AddEntry(i, 1);
        std::vector<int> picked;
        for (int i = 0; i < 20; ++i) picked.push_back(bag.GetRandom());
        return picked;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    engine::Random::Reset();
}
