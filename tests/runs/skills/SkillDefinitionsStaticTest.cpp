/*
 * Reads skill data from the fixture folder and checks it against values that follow a simple
 * pattern. The constructor points resource loading at that folder before a test asks for the
 * shared skill collection or a preset. One test walks through the getters by table, one reads and
 * writes an analytics id, and one follows the straight line a growth preset describes.
 */
#include "runs/skills/SkillDefinitionsStatic.h"
#include "runs/skills/SkillLevelGrowthPreset.h"

#include "tests/combat/units/StatTest.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SkillDefinitionsStaticTest : public StatTest {
protected:
    SkillDefinitionsStaticTest() {
        // Has to happen before the first call of Instance() or Load in a test, as both are
        // expected to find the fixture's assets.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs/skills");
    }
};

TEST_F(SkillDefinitionsStaticTest, TheNamedSkillsComeFromTheGlobalDataEachUnderItsCapitalisedName) {
    using Getter = std::function<const SkillDefinitionsStatic::Skill&(const SkillDefinitionsStatic&)>;
    // Pairs the expected asset name with the getter that should return it. The std::function wraps
    // a member function pointer and is called with the collection as its argument.
    struct Case {
        const char* name;
        Getter get;
    };
    // The order of the rows is part of the test, since the position gives the expected maximum
    // level and analytics id. Rage, for instance, is row 26 and must have maximum level 26 and the
    // id "skill_26". A row added in the middle shifts the numbers of all rows after it, and the
    // fixture has to follow.
    const std::vector<Case> cases{
        {"AttackBoostMajor", &SkillDefinitionsStatic::AttackBoostMajor},
        {"AttackBoostMinor", &SkillDefinitionsStatic::AttackBoostMinor},
        {"AttackSpeedBoostMajor", &SkillDefinitionsStatic::AttackSpeedBoostMajor},
        {"AttackSpeedBoostMinor", &SkillDefinitionsStatic::AttackSpeedBoostMinor},
        {"CriticalChance", &SkillDefinitionsStatic::CriticalChance},
        {"CriticalDamage", &SkillDefinitionsStatic::CriticalDamage},
        {"DiagonalArrows", &SkillDefinitionsStatic::DiagonalArrows},
        {"DodgeChance", &SkillDefinitionsStatic::DodgeChance},
        {"FireArrow", &SkillDefinitionsStatic::FireArrow},
        {"FreezeArrow", &SkillDefinitionsStatic::FreezeArrow},
        {"FrontArrows", &SkillDefinitionsStatic::FrontArrows},
        {"Headshot", &SkillDefinitionsStatic::Headshot},
        {"Heal", &SkillDefinitionsStatic::Heal},
        {"HealthBoost", &SkillDefinitionsStatic::HealthBoost},
        {"InvincibilityShield", &SkillDefinitionsStatic::InvincibilityShield},
        {"LifeSteal", &SkillDefinitionsStatic::LifeSteal},
        {"LightningArrow", &SkillDefinitionsStatic::LightningArrow},
        {"MultiShot", &SkillDefinitionsStatic::MultiShot},
        {"Pierce", &SkillDefinitionsStatic::Pierce},
        {"PoisonArrow", &SkillDefinitionsStatic::PoisonArrow},
        {"ProtectorBallFire", &SkillDefinitionsStatic::ProtectorBallFire},
        {"ProtectorBallFreeze", &SkillDefinitionsStatic::ProtectorBallFreeze},
        {"ProtectorBallLightning", &SkillDefinitionsStatic::ProtectorBallLightning},
        {"ProtectorBallPoison", &SkillDefinitionsStatic::ProtectorBallPoison},
        {"ProtectorShields", &SkillDefinitionsStatic::ProtectorShields},
        {"Rage", &SkillDefinitionsStatic::Rage},
        {"RearArrows", &SkillDefinitionsStatic::RearArrows},
        {"Ricochet", &SkillDefinitionsStatic::Ricochet},
        {"SideArrows", &SkillDefinitionsStatic::SideArrows},
        {"StrongHeart", &SkillDefinitionsStatic::StrongHeart},
        {"WallBounce", &SkillDefinitionsStatic::WallBounce},
    };
    std::shared_ptr<SkillDefinitionsStatic> skills = SkillDefinitionsStatic::Instance();
    ASSERT_NE(skills, nullptr);
    // The fixture gives the n-th skill of the authored order the maximum level n and the analytics id
    // "skill_n".
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const SkillDefinitionsStatic::Skill& skill = c.get(*skills);
        // Stops the test at a getter without a skill, because the lines below dereference it.
        ASSERT_NE(skill, nullptr) << c.name;
        EXPECT_EQ(skill->Path(), std::string("Skills/") + c.name);
        EXPECT_EQ(skill->SaveID(), c.name);
        EXPECT_EQ(skill->MaxLevel(), n) << c.name;
        // The cast asks the id for its string form, so that it can be compared with a std::string.
        EXPECT_EQ(static_cast<const std::string&>(skill->AnalyticsID()), "skill_" + std::to_string(n)) << c.name;
    }
    // A second call must return the same object, not an equal copy.
    EXPECT_EQ(SkillDefinitionsStatic::Instance(), skills);
}

TEST_F(SkillDefinitionsStaticTest, TheAnalyticsIdIsReadAndWrittenThroughItsProperty) {
    // A reference to the collection's own entry, so the change made below goes to the shared
    // definition and not to a copy.
    const SkillDefinitionsStatic::Skill& rage = SkillDefinitionsStatic::Instance()->Rage();
    ASSERT_NE(rage, nullptr);
    EXPECT_EQ(rage->AnalyticsID(), AnalyticsID("skill_26"));
    rage->SetAnalyticsID(AnalyticsID("rage"));
    // Reads the public field directly to show that the setter stores its value there.
    EXPECT_EQ(rage->analyticsID.id, "rage");
    // A definition on which no id was set returns one equal to a default AnalyticsID.
    EXPECT_EQ(SkillDefinition().AnalyticsID(), AnalyticsID());
}

TEST_F(SkillDefinitionsStaticTest, AGrowthPresetAddsOneIncrementPerLevelFromItsBase) {
    const std::shared_ptr<SkillLevelGrowthPreset> growth =
        engine::Resources::Load<SkillLevelGrowthPreset>("Presets/Growth");
    ASSERT_NE(growth, nullptr);
    struct Case {
        int level;
        float value;
    };
    // The fixture's line is 2.5 + 1.5 * level: level 4 gives 2.5 + 6 = 8.5. Level 0 is the base
    // itself, unlike the skill attributes, which have their base at level 1. Negative levels are
    // not clamped, so -1 gives 1.0.
    for (const Case& c : {Case{0, 2.5f}, Case{1, 4.0f}, Case{4, 8.5f}, Case{-1, 1.0f}})
        EXPECT_FLOAT_EQ(growth->GetValue(c.level), c.value) << c.level;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
