/*
 * Covers how a skill definition turns its level into modifiers on unit stats. Each test builds a
 * skill in memory, hangs attribute entries on it that point at stats, moves the level with SetData
 * or LevelUp and reads the stats back. The modifiers are found again by a source name made from
 * the skill's name, so skills sharing a stat stay apart. Clearing, the level cap and the reset of
 * static state are checked as well.
 */
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/BoolSkillAttribute.h"
#include "runs/skills/FloatSkillAttribute.h"
#include "runs/skills/IntSkillAttribute.h"
#include "runs/skills/TriggerSkillAttribute.h"

#include "combat/units/TriggerDynamicAttribute.h"

#include "tests/combat/units/StatTest.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SkillDefinitions : public StatTest {
protected:
    // The same text serves as name and unique id. A maxLevel of 0 leaves the skill without a cap.
    static std::shared_ptr<SkillDefinition> Skill(const std::string& name, int maxLevel = 0) {
        auto skill = engine::Asset::CreateInstance<SkillDefinition>();
        skill->SetName(name);
        skill->SetUniqueID(name);
        skill->maxLevel = maxLevel;
        return skill;
    }
    // Finds the modifier a skill left on a stat by its source text, for example "Skill 'Power'".
    // The type has to match the one the entry applies. When nothing is found the test is marked as
    // failed but goes on.
    static float SkillModifier(const FloatDynamicAttribute& stat, const std::string& skill,
                               FloatAttributeModifierType type = FloatAttributeModifierType::Flat) {
        float value = 0.0f;
        EXPECT_TRUE(stat.TryGetValueModifier("Skill '" + skill + "'", value, type)) << skill;
        return value;
    }
};

TEST_F(SkillDefinitions, FloatAndIntAttributesGrowByTheirIncrementFromLevelOne) {
    auto floatStat = FloatStat(100);
    auto intStat = IntStat(1);
    auto skill = Skill("Power");
    auto floatEntry = std::make_shared<FloatSkillAttribute>(floatStat);
    floatEntry->modifierType = FloatAttributeModifierType::Percentage;
    floatEntry->baseValue = 10;
    floatEntry->increment = 5;
    auto intEntry = std::make_shared<IntSkillAttribute>(intStat);
    intEntry->baseValue = 10;
    intEntry->increment = 5;
    skill->attributes = {floatEntry, intEntry};

    struct Case {
        int level;
        float floatValue;
        int intValue;
    };
    // From level 1 the value is base + increment * (level - 1), so level 3 gives 10 + 5 * 2 = 20.
    // Level 0 gives the base value 10 as well, not 5. Going back from 3 to 0 also shows that a new
    // level replaces the old modifier instead of adding to it.
    for (const Case& c : std::vector<Case>{{1, 10, 10}, {2, 15, 15}, {3, 20, 20}, {0, 10, 10}}) {
        skill->SetData(c.level);
        EXPECT_FLOAT_EQ(SkillModifier(*floatStat, "Power", FloatAttributeModifierType::Percentage), c.floatValue)
            << c.level;
        // The float entry is a percentage: at level 2 its 15 turns 100 into 115. The int entry
        // adds flatly, so 1 becomes 16.
        EXPECT_FLOAT_EQ(floatStat->CurrentValue(), 100 * (1 + c.floatValue / 100)) << c.level;
        EXPECT_EQ(intStat->CurrentValue(), 1 + c.intValue) << c.level;
        EXPECT_FLOAT_EQ(floatEntry->GetValue(c.level), c.floatValue);
        EXPECT_EQ(intEntry->GetValue(c.level), c.intValue);
    }
}

TEST_F(SkillDefinitions, ABoolAttributeIsOnFromLevelOne) {
    auto stat = BoolStat(false, BoolAttributeEvaluation::Any);
    auto skill = Skill("Pierce");
    skill->attributes = {std::make_shared<BoolSkillAttribute>(stat)};
    // Ends on 0 after 4, so the modifier has to switch back to false while staying registered on
    // the stat.
    for (const int level : {1, 4, 0}) {
        skill->SetData(level);
        // Starts as the opposite of the expected value, so a lookup that reports success without
        // writing the result is noticed.
        bool value = !(level > 0);
        ASSERT_TRUE(stat->TryGetModifier("Skill 'Pierce'", value));
        EXPECT_EQ(value, level > 0) << level;
        EXPECT_EQ(stat->CurrentValue(), level > 0) << level;
    }
}

TEST_F(SkillDefinitions, ATriggerFiresAtEveryApplication) {
    auto stat = engine::Asset::CreateInstance<TriggerDynamicAttribute>();
    DispatchCounter fired(stat->Triggered);
    auto skill = Skill("Heal");
    skill->attributes = {std::make_shared<TriggerSkillAttribute>(stat)};
    // The level up, the direct application and SetData each fire once. SetData(1) counts although
    // the skill is already at level 1, which makes three.
    EXPECT_TRUE(skill->LevelUp());
    EXPECT_EQ(fired.count, 1);
    skill->ApplyAttributes();
    skill->SetData(1);
    EXPECT_EQ(fired.count, 3);
}

TEST_F(SkillDefinitions, AnEntryWithoutAStatIsSkipped) {
    auto stat = FloatStat(2);
    auto skill = Skill("Mixed");
    auto entry = std::make_shared<FloatSkillAttribute>(stat);
    entry->baseValue = 3;
    // The entries without a stat and the null one stand before the working entry, so the 3 reaches
    // the stat only if the loop passes over them and carries on: 2 + 3 = 5.
    skill->attributes = {std::make_shared<FloatSkillAttribute>(),
                         std::make_shared<IntSkillAttribute>(),
                         std::make_shared<BoolSkillAttribute>(),
                         std::make_shared<TriggerSkillAttribute>(),
                         nullptr,
                         entry};
    skill->abilities.resize(1);
    skill->abilities[0].attributes = {std::make_shared<FloatSkillAttribute>()};
    EXPECT_TRUE(skill->LevelUp());
    EXPECT_FLOAT_EQ(stat->CurrentValue(), 5);
    skill->Clear();
    EXPECT_FLOAT_EQ(stat->CurrentValue(), 2);
}

TEST_F(SkillDefinitions, AbilityAttributesApplyAfterTheOwnOnesAndAreNotCleared) {
    auto own = FloatStat(0, "Own");
    auto ability = IntStat(0, "Ability");
    auto skill = Skill("Ball");
    auto ownEntry = std::make_shared<FloatSkillAttribute>(own);
    ownEntry->baseValue = 1;
    auto abilityEntry = std::make_shared<IntSkillAttribute>(ability);
    abilityEntry->baseValue = 2;
    skill->attributes = {ownEntry};
    skill->abilities.resize(1);
    skill->abilities[0].attributes = {abilityEntry};
    // No increment is set, so level 2 still gives the base values 1 and 2.
    skill->SetData(2);
    EXPECT_FLOAT_EQ(own->CurrentValue(), 1);
    EXPECT_EQ(ability->CurrentValue(), 2);
    // Clear puts the level back to 0 and takes the skill's own modifier off, while the ability's
    // modifier stays on its stat.
    skill->Clear();
    EXPECT_EQ(skill->CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(own->CurrentValue(), 0);
    EXPECT_EQ(ability->CurrentValue(), 2);
}

TEST_F(SkillDefinitions, LevelUpStopsAtTheMaximumAndZeroMeansNone) {
    auto stat = FloatStat(0);
    auto capped = Skill("Capped", 3);
    auto endless = Skill("Endless");
    // Both skills write to the same stat, which works because their modifiers carry different
    // source names.
    for (const auto& skill : {capped, endless}) {
        auto entry = std::make_shared<FloatSkillAttribute>(stat);
        entry->baseValue = 1;
        entry->increment = 1;
        skill->attributes = {entry};
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(capped->LevelUp());
    EXPECT_TRUE(capped->IsMaxLevel());
    // A refused level up must not touch the stat either, so its value is kept for comparison.
    const float before = stat->CurrentValue();
    EXPECT_FALSE(capped->LevelUp());
    EXPECT_EQ(capped->CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(stat->CurrentValue(), before);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(endless->LevelUp());
    EXPECT_FALSE(endless->IsMaxLevel());
    // Level 50 gives 1 + 1 * 49 = 50, read from this skill's modifier alone because the stat also
    // carries the one from Capped.
    EXPECT_FLOAT_EQ(SkillModifier(*stat, "Endless"), 50);
}

TEST_F(SkillDefinitions, AResetOfTheStaticsPutsEveryLevelBackToZero) {
    auto a = Skill("A"), b = Skill("B");
    // Different levels on two skills show that the reset reaches every definition created here and
    // not just the last one.
    a->SetData(3);
    b->SetData(1);
    engine::Statics::ResetAll();
    EXPECT_EQ(a->CurrentLevel(), 0);
    EXPECT_EQ(b->CurrentLevel(), 0);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
