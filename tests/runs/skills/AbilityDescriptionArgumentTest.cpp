/*
 * Checks the text an ability description argument gives: one kind reads a stat and formats its
 * current value, the other returns its own fixed string. The first test body runs a table of stats
 * through the dynamic kind, then covers a modified stat and the constant kind.
 */
#include "runs/skills/ConstAbilityDescriptionArgument.h"
#include "runs/skills/DynamicAbilityDescriptionArgument.h"

#include "combat/units/TriggerDynamicAttribute.h"

#include "tests/combat/units/StatTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ability_description_argument_test {

using namespace quarnis;

class AbilityDescriptionArgumentTest : public quarnis::test::StatTest {};

TEST_F(AbilityDescriptionArgumentTest, AStatArgumentShowsFloatAndIntValuesAndNothingElse) {
    struct Case {
        std::string name;
        std::shared_ptr<ADynamicAttribute> stat;
        std::string text;
    };
    auto half = FloatStat(12.5f);
    auto whole = FloatStat(20.0f);
    auto count = IntStat(3);
    auto flag = BoolStat(true, BoolAttributeEvaluation::Any);
    // Refreshed before the arguments read them, because the text comes from the current value and
    // not from the base.
    for (const auto& stat : std::vector<std::shared_ptr<ADynamicAttribute>>{half, whole, count, flag}) stat->Refresh();
    // A stat that is neither float nor int, or no stat at all, gives an empty text; a whole float
    // is written without decimals.
    const std::vector<Case> cases = {
        {"a float", half, "12.5"},
        {"a whole float", whole, "20"},
        {"an int", count, "3"},
        {"a bool", flag, ""},
        {"a trigger", engine::Asset::CreateInstance<TriggerDynamicAttribute>(), ""},
        {"no stat", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DynamicAbilityDescriptionArgument argument;
        argument.argumentID = "value";
        argument.value = c.stat;
        EXPECT_EQ(argument.Value(), c.text);
        EXPECT_EQ(argument.ArgumentID(), "value");
    }
    // No refresh follows: the modifier counts at once, and 12.5 plus 10 percent is 13.75.
    half->SetModifier("Skill", 10.0f, FloatAttributeModifierType::Percentage);
    DynamicAbilityDescriptionArgument current;
    current.value = half;
    EXPECT_EQ(current.Value(), "13.75") << "the current value, not the base";

    ConstAbilityDescriptionArgument fixed;
    fixed.value = "twice";
    EXPECT_EQ(fixed.Value(), "twice");
}

} // namespace ability_description_argument_test
