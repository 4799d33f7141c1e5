/*
 * Checks small value types one by one: a grid size, a number range, an amount with two value
 * slots, an animator parameter and the shared empty event arguments. The tests share no fixture,
 * and each builds its own values.
 */
#include "core/data/Amount.h"
#include "core/data/AnimatorParameter.h"
#include "core/data/EventArgs.h"
#include "core/data/MinMaxPair.h"
#include "core/data/Size.h"

#include "base/json/JsonSerializer.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace quarnis::Vanto::DataStructures;
using quarnis::Vanto::DataStructures::MinMax::MinMaxPair;
namespace amount = quarnis::Vanto::DataStructures::Amount;

TEST(Size, LengthContainsTextAndEquality) {
    const Size s(3, 2);
    EXPECT_EQ(s.Length(), 6);
    struct Cell {
        int x, y;
        bool inside;
    };
    // Zero is inside and the size itself is outside on both axes. For (3, 2) the last cell is (2,
    // 1), while x = 3 or y = 2 is already out.
    const Cell cells[] = {{2, 1, true}, {0, 0, true}, {3, 0, false}, {-1, 0, false}, {0, 2, false}, {0, -1, false}};
    for (const Cell& c : cells) {
        EXPECT_EQ(s.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(s.Contains(engine::Vector2Int(c.x, c.y)), c.inside) << c.x << "," << c.y;
    }
    EXPECT_EQ(s.ToString(), "(3, 2)");
    EXPECT_TRUE(s == Size(3, 2));
    EXPECT_FALSE(s == Size(2, 3));
    EXPECT_EQ(s.GetHashCode(), 3 ^ 2);
    const base::json::JsonSerializer serializer;
    EXPECT_EQ(serializer.Serialize(s), R"({"W":3,"H":2})");
    // Members are matched by name, so H may come before W.
    EXPECT_TRUE(serializer.Deserialize<Size>(R"({"H":5,"W":4})") == Size(4, 5));
}

TEST(MinMaxPair, ClampAndLimitDifferWhenReversed) {
    // With the ends swapped the two methods disagree: for 5, Clamp returns the minimum 10 because
    // 5 is below it, and Limit returns the maximum 0 because 5 is above it. They are not
    // interchangeable unless the minimum is at most the maximum.
    const MinMaxPair reversed(10, 0);
    EXPECT_EQ(reversed.Clamp(5), 10);
    EXPECT_EQ(reversed.Limit(5), 0);
    const MinMaxPair range(1, 4);
    EXPECT_EQ(range.Clamp(0), 1);
    EXPECT_EQ(range.Clamp(9), 4);
    EXPECT_EQ(range.Limit(2.5f), 2.5f);
    EXPECT_EQ(range.Length(), 3);
}

TEST(MinMaxPair, RandomValueStaysInsideBothEnds) {
    // A fixed seed makes the 200 draws repeatable.
    engine::Random::InitState(7);
    const MinMaxPair range(2, 3);
    for (int i = 0; i < 200; ++i) {
        const float v = range.RandomValue();
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
    }
    EXPECT_EQ(MinMaxPair(5, 5).RandomValue(), 5.0f);
}

TEST(Amount, TypePicksTheValueSlot) {
    amount::Amount relative(amount::AmountType::Relative, 0.25f);
    EXPECT_EQ(relative.RelativeValue, 0.25f);
    EXPECT_EQ(relative.AbsoluteValue, 0.0f);
    EXPECT_EQ(relative.Value(), 0.25f);
    amount::Amount absolute(amount::AmountType::Absolute, 7);
    // SetValue writes the slot chosen by the current type and leaves the other at zero.
    absolute.SetValue(9);
    EXPECT_EQ(absolute.AbsoluteValue, 9.0f);
    EXPECT_EQ(absolute.RelativeValue, 0.0f);
    absolute.Type = static_cast<amount::AmountType>(5); // any other type reads the relative slot
    EXPECT_EQ(absolute.Value(), 0.0f);
}

TEST(AnimatorParameter, NameIsNotStoredAndTheHashConverts) {
    AnimatorParameter named("Speed");
    // The hash stays 0 after construction from a name; it has to be assigned before the conversion
    // gives anything useful.
    EXPECT_EQ(named.AnimatorHash, 0);
    named.AnimatorHash = 1234;
    const int hash = named;
    EXPECT_EQ(hash, 1234);
}

TEST(EventArgs, EmptyIsOneSharedInstance) {
    EXPECT_NE(EventArgs::Empty(), nullptr);
    EXPECT_EQ(EventArgs::Empty().get(), EventArgs::Empty().get());
}
