/*
 * Covers the integer, boolean and trigger kinds of stat on one shared fixture, with an alias per
 * kind that gives each its own suite name. Integer stats add keyed modifiers to a base, boolean
 * ones combine them with a default by an evaluation rule, and a trigger merely dispatches a
 * signal. Setting, removing and clearing modifiers recompute the value within the call, so these
 * tests need no frames.
 */
#include "combat/units/BoolDynamicAttribute.h"
#include "combat/units/IntDynamicAttribute.h"
#include "combat/units/TriggerDynamicAttribute.h"

#include "tests/combat/units/StatTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Evaluation = BoolAttributeEvaluation;
using IntStats = StatTest;
using BoolStats = StatTest;

TEST_F(IntStats, TheValueIsTheBasePlusEveryModifier) {
    auto stat = IntStat(3);
    EXPECT_EQ(stat->CurrentValue(), 0);
    stat->Refresh();
    EXPECT_EQ(static_cast<std::int32_t>(*stat), 3);
    stat->SetModifier("Skill 'multishot'", 2);
    stat->SetModifier("Weapon", -1);
    stat->SetModifier("", 4);
    // 3 + 2 - 1 + 4 = 8; the empty string is an ordinary key and its modifier counts.
    EXPECT_EQ(stat->CurrentValue(), 8);
}

TEST_F(IntStats, SettingAKeyAgainKeepsOneItemInItsOldPlace) {
    auto stat = IntStat(0);
    stat->SetModifier("a", 1);
    stat->SetModifier("b", 10);
    stat->SetModifier("a", 5);
    // The second value for the key replaces the first: 5 + 10 = 15, not 16.
    EXPECT_EQ(stat->CurrentValue(), 15);
    std::int32_t value = 0;
    ASSERT_TRUE(stat->TryGetValueModifier("a", value));
    EXPECT_EQ(value, 5);
    stat->RemoveModifier("a");
    EXPECT_FALSE(stat->TryGetValueModifier("a", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(stat->CurrentValue(), 10);
}

TEST_F(IntStats, RemovingAKeyRefreshesEvenWhenNothingHadItAndClearGivesTheBase) {
    auto stat = IntStat(7);
    DispatchCounter changed(stat->ValueChanged);
    stat->RemoveModifier("nobody");
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(stat->CurrentValue(), 7);
    stat->SetModifier("x", 3);
    stat->Clear();
    // The three dispatches come from removing a missing key, setting x and clearing.
    EXPECT_EQ(changed.count, 3);
    EXPECT_EQ(stat->CurrentValue(), 7);
}

TEST_F(IntStats, ASumPastThe32BitRangeWrapsAround) {
    auto stat = IntStat(std::numeric_limits<std::int32_t>::max());
    stat->SetModifier("a", 1);
    // The largest 32-bit value plus 1 becomes the smallest instead of being held at the limit.
    // Adding -1 brings the sum back, so nothing is lost on the way.
    EXPECT_EQ(stat->CurrentValue(), std::numeric_limits<std::int32_t>::min());
    stat->SetModifier("b", -1);
    EXPECT_EQ(stat->CurrentValue(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(BoolStats, TheDefaultIsCombinedWithEveryModifierByTheEvaluation) {
    struct Case {
        bool defaultValue;
        Evaluation evaluation;
        std::vector<bool> modifiers;
        bool expected;
    };
    // The default takes part like one more modifier: under All a false default keeps the result
    // false even when each modifier is true, and under Any a true default wins over a false
    // modifier. Without modifiers the default is the result.
    const std::vector<Case> cases{
        {true, Evaluation::All, {}, true},
        {false, Evaluation::Any, {}, false},
        {true, Evaluation::All, {true, false, true}, false},
        {true, Evaluation::All, {true, true}, true},
        {false, Evaluation::All, {true, true}, false},
        {false, Evaluation::Any, {false, true, false}, true},
        {false, Evaluation::Any, {false, false}, false},
        {true, Evaluation::Any, {false}, true},
    };
    for (const Case& c : cases) {
        auto stat = BoolStat(c.defaultValue, c.evaluation);
        // Needed for the cases without modifiers, in which no SetModifier call would refresh the
        // stat.
        stat->Refresh();
        int owner = 0;
        // Each value gets its own key, since a repeated key would replace the earlier modifier.
        for (bool value : c.modifiers) stat->SetModifier("owner" + std::to_string(owner++), value);
        EXPECT_EQ(stat->CurrentValue(), c.expected)
            << "default " << c.defaultValue << ", evaluation " << static_cast<int>(c.evaluation);
    }
}

TEST_F(BoolStats, AnUnsetEvaluationIsAny) {
    auto stat = engine::Asset::CreateInstance<BoolDynamicAttribute>();
    // Neither a default nor an evaluation is set, and one true modifier is enough to make the stat
    // true.
    stat->SetModifier("talent", true);
    EXPECT_TRUE(static_cast<bool>(*stat));
}

TEST_F(BoolStats, AnOwnerReplacesItsValueAndRemovingOrClearingGivesTheDefault) {
    auto stat = BoolStat(true, Evaluation::All);
    stat->SetModifier("item", false);
    EXPECT_FALSE(stat->CurrentValue());
    stat->SetModifier("item", true);
    EXPECT_TRUE(stat->CurrentValue());
    stat->SetModifier("item", false);
    stat->RemoveModifier("item");
    EXPECT_TRUE(stat->CurrentValue());
    // Starts as true so that the check after the failed lookup shows the output being reset to
    // false.
    bool value = true;
    EXPECT_FALSE(stat->TryGetModifier("item", value));
    EXPECT_FALSE(value);
    stat->SetModifier("other", false);
    ASSERT_TRUE(stat->TryGetModifier("other", value));
    EXPECT_FALSE(value);
    stat->Clear();
    EXPECT_TRUE(stat->CurrentValue());
}

using TriggerStats = StatTest;

TEST_F(TriggerStats, TriggerDispatchesAtOnceAndClearDoesNothing) {
    auto stat = engine::Asset::CreateInstance<TriggerDynamicAttribute>();
    DispatchCounter triggered(stat->Triggered);
    DispatchCounter changed(stat->ValueChanged);
    stat->Trigger();
    // The dispatch happens inside Trigger, with no frame needed. Clear then adds to neither of the
    // two counters.
    EXPECT_EQ(triggered.count, 1);
    stat->Clear();
    EXPECT_EQ(triggered.count, 1);
    EXPECT_EQ(changed.count, 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
