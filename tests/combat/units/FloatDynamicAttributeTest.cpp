/*
 * Checks a float stat built from a base value, flat modifiers and percentage modifiers, where each
 * modifier belongs to an owner's key within one of two lists. Changing the stat recomputes a
 * cached value and raises ValueChanged at once, while ValueChangedPerFrame is queued and goes out
 * when the driver finishes a frame. Tests therefore read CurrentValue directly after a change but
 * must step the driver before they look at the per-frame signal. Counters are attached at the
 * point from which dispatches should count.
 */
#include "combat/units/FloatDynamicAttribute.h"

#include "tests/combat/units/StatTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Type = FloatAttributeModifierType;
using FloatStats = StatTest;

TEST_F(FloatStats, ReadsZeroBeforeTheFirstRefreshAndTheBaseAfter) {
    auto stat = FloatStat(10);
    // The value is cached: a base alone does not show until something refreshes the stat.
    EXPECT_EQ(stat->CurrentValue(), 0.0f);
    stat->Refresh();
    EXPECT_EQ(stat->CurrentValue(), 10.0f);
    EXPECT_EQ(static_cast<float>(*stat), 10.0f);
}

TEST_F(FloatStats, PercentagesAddUpBeforeTheyScaleTheBasePlusTheFlatSum) {
    struct Modifier {
        const char* id;
        float value;
        Type type;
    };
    struct Case {
        float base;
        std::vector<Modifier> modifiers;
        float expected;
    };
    // The result is (base + flat sum) * (1 + percentage sum / 100). In the first case this is 15 *
    // 2 = 30, where compounding the two 50s would give 33.75. Sums below -100 percent are not
    // clamped, so -150 turns 10 into -5. A key used twice in one list keeps its last value, giving
    // 1 + 3 = 4 in the final case.
    const std::vector<Case> cases{
        {10, {{"item", 5, Type::Flat}, {"a", 50, Type::Percentage}, {"b", 50, Type::Percentage}}, 30},
        {10, {{"a", -60, Type::Percentage}, {"b", -40, Type::Percentage}}, 0},
        {-7.5f, {{"a", -100, Type::Percentage}}, 0},
        {10, {{"a", -150, Type::Percentage}}, -5},
        {2, {{"x", 1, Type::Flat}, {"y", -4, Type::Flat}}, -1},
        // The same owner in both lists counts in both.
        {10, {{"same", 10, Type::Flat}, {"same", 100, Type::Percentage}}, 40},
        // The empty key is a key like any other.
        {1, {{"", 2, Type::Flat}, {"", 3, Type::Flat}}, 4},
    };
    for (const Case& c : cases) {
        auto stat = FloatStat(c.base);
        for (const Modifier& m : c.modifiers) stat->SetModifier(m.id, m.value, m.type);
        EXPECT_EQ(stat->CurrentValue(), c.expected) << "base " << c.base;
    }
}

TEST_F(FloatStats, TheValueIsComputedInFloatsInTheStatedOrder) {
    auto stat = FloatStat(0.1f);
    stat->SetModifier("a", 0.2f, Type::Flat);
    stat->SetModifier("b", 0.7f, Type::Flat);
    stat->SetModifier("p", 33.3f, Type::Percentage);
    stat->SetModifier("q", 0.1f, Type::Percentage);
    // The sums are built up in separate floats, as the stat is expected to do it, because the
    // comparison below is exact and another order of additions could round differently.
    float flat = 0.2f;
    flat += 0.7f;
    float percent = 33.3f;
    percent += 0.1f;
    EXPECT_EQ(stat->CurrentValue(), (0.1f + flat) * (percent / 100.0f + 1.0f));
}

TEST_F(FloatStats, SettingAnOwnerAgainReplacesItsValueInThatListOnly) {
    auto stat = FloatStat(10);
    stat->SetModifier("item", 5, Type::Flat);
    stat->SetModifier("item", 2, Type::Flat);
    // Starts at a value that is not expected, so the check shows that the lookup really wrote to
    // it.
    float value = -1;
    ASSERT_TRUE(stat->TryGetValueModifier("item", value, Type::Flat));
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(stat->CurrentValue(), 12.0f);
    // Only one item was kept: removing it once from the list leaves none.
    stat->RemoveModifier("item", Type::Flat);
    EXPECT_FALSE(stat->TryGetValueModifier("item", value, Type::Flat));
    // A failed lookup overwrites the output with zero; a caller cannot keep a default in that
    // variable.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(stat->CurrentValue(), 10.0f);
}

TEST_F(FloatStats, RemovingByIdClearsBothListsAndRemovingByTypeOnlyTheFirstOfOne) {
    auto stat = FloatStat(10);
    stat->SetModifier("skill", 5, Type::Flat);
    stat->SetModifier("skill", 100, Type::Percentage);
    stat->SetModifier("other", 1, Type::Flat);
    stat->RemoveModifier("skill", Type::Percentage);
    // Only the percentage is gone; the flat 5 under the same key still counts, so the value is 10
    // + 5 + 1 = 16.
    EXPECT_EQ(stat->CurrentValue(), 16.0f);
    stat->SetModifier("skill", 100, Type::Percentage);
    // Without a type both lists lose the key, which leaves 10 + 1 = 11.
    stat->RemoveModifier("skill");
    EXPECT_EQ(stat->CurrentValue(), 11.0f);
    float value = 0;
    EXPECT_FALSE(stat->TryGetValueModifier("skill", value, Type::Flat));
    EXPECT_FALSE(stat->TryGetValueModifier("skill", value, Type::Percentage));
}

TEST_F(FloatStats, RemovingAMissingIdRefreshesOnlyInTheFormWithoutAType) {
    auto stat = FloatStat(10);
    DispatchCounter changed(stat->ValueChanged);
    // The stat has not been refreshed yet, so this call also lifts the value from the initial 0 to
    // the base of 10.
    stat->RemoveModifier("nobody");
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(stat->CurrentValue(), 10.0f);
    // With a type given, a key that is not found changes nothing and raises no signal, so the
    // count stays at 1.
    stat->RemoveModifier("nobody", Type::Flat);
    stat->RemoveModifier("nobody", Type::Percentage);
    EXPECT_EQ(changed.count, 1);
}

TEST_F(FloatStats, ClearDropsEveryModifierAndGivesTheBase) {
    auto stat = FloatStat(10);
    stat->SetModifier("a", 5, Type::Flat);
    stat->SetModifier("b", 50, Type::Percentage);
    stat->Clear();
    // Read without a separate Refresh: Clear recomputes the value itself.
    EXPECT_EQ(stat->CurrentValue(), 10.0f);
    float value = 7;
    EXPECT_FALSE(stat->TryGetValueModifier("a", value, Type::Flat));
    EXPECT_FALSE(stat->TryGetValueModifier("b", value, Type::Percentage));
}

// The keys of a cleared stat are reused for the next owners: each new owner reads under its own key only.
TEST_F(FloatStats, OwnersSetAfterAClearReadUnderTheirOwnKeysWhateverTheirLength) {
    auto stat = FloatStat(10);
    const std::string longKey = "Talent 'a talent with a long name'";
    stat->SetModifier(longKey, 5, Type::Flat);
    stat->SetModifier("b", 50, Type::Percentage);
    stat->Clear();
    // A short key is set first where a long one stood before, and the long one returns with a
    // suffix, so text left over from an earlier key would make the lookups below fail.
    stat->SetModifier("c", 1, Type::Flat);
    stat->SetModifier(longKey + " again", 2, Type::Flat);
    stat->SetModifier("", 3, Type::Percentage);
    float value = 0;
    EXPECT_FALSE(stat->TryGetValueModifier(longKey, value, Type::Flat));
    EXPECT_FALSE(stat->TryGetValueModifier("b", value, Type::Percentage));
    ASSERT_TRUE(stat->TryGetValueModifier("c", value, Type::Flat));
    EXPECT_EQ(value, 1.0f);
    ASSERT_TRUE(stat->TryGetValueModifier(longKey + " again", value, Type::Flat));
    EXPECT_EQ(value, 2.0f);
    ASSERT_TRUE(stat->TryGetValueModifier("", value, Type::Percentage));
    EXPECT_EQ(value, 3.0f);
    // Flat values give 10 + 1 + 2 = 13 and the percentage is 3, so the result is 13 * 1.03 =
    // 13.39. The cleared 5 and 50 must not appear in it.
    EXPECT_FLOAT_EQ(stat->CurrentValue(), (10.0f + 3.0f) * 1.03f);
}

TEST_F(FloatStats, EveryChangeTellsAtOnceAndTheFrameTellsItsListenersOnceAtItsEnd) {
    auto stat = FloatStat(10);
    DispatchCounter changed(stat->ValueChanged);
    DispatchCounter perFrame(stat->ValueChangedPerFrame);
    // Ten calls here and one below make eleven immediate dispatches, yet the frame collects them
    // into one.
    for (int i = 0; i < 10; ++i) stat->SetModifier("owner", static_cast<float>(i), Type::Flat);
    // The same value again still refreshes.
    stat->SetModifier("owner", 9, Type::Flat);
    EXPECT_EQ(changed.count, 11);
    EXPECT_EQ(perFrame.count, 0);
    driver.Step();
    EXPECT_EQ(perFrame.count, 1);
    // A frame without a change dispatches nothing; the signal has to be queued again by a new
    // change, such as the Clear below.
    driver.Step();
    EXPECT_EQ(perFrame.count, 1);
    stat->Clear();
    driver.Step();
    EXPECT_EQ(perFrame.count, 2);
}

TEST_F(FloatStats, AStatReleasedWithItsPerFrameSignalQueuedIsNotDispatchedAfterwards) {
    auto stat = FloatStat(10);
    // Queues the per-frame signal, which is still waiting when the stat is released in the next
    // line.
    stat->Refresh();
    stat.reset();
    // Under the sanitizers a dispatch through the released stat would fail here.
    driver.Step();
    // A second stat proves that the released entry does not block the queue for others.
    auto next = FloatStat(3);
    DispatchCounter perFrame(next->ValueChangedPerFrame);
    next->Refresh();
    driver.Step();
    EXPECT_EQ(perFrame.count, 1);
}

TEST_F(FloatStats, AnUnknownModifierTypeIsOutOfRangeNamingTypeAndTheValue) {
    auto stat = FloatStat(10);
    stat->Refresh();
    DispatchCounter changed(stat->ValueChanged);
    // The value 2 matches neither Flat nor Percentage.
    const auto bad = static_cast<Type>(2);
    float value = 0;
    const std::vector<std::function<void()>> calls{
        [&] { stat->SetModifier("a", 1, bad); },
        [&] { stat->RemoveModifier("a", bad); },
        [&] { stat->TryGetValueModifier("a", value, bad); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("type"), std::string::npos) << message;
            EXPECT_NE(message.find('2'), std::string::npos) << message;
        }
    }
    // The counter was attached after the refresh, so zero means that none of the rejected calls
    // raised the signal, and the value is unchanged as well.
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(stat->CurrentValue(), 10.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
