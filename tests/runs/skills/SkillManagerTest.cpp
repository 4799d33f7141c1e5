/*
 * Drives the skill service through its add, clear, save and load calls and reads the outcome from
 * skill levels, the damage stat, the pop-up queue, the recorded sounds and the log. Each test
 * starts with both services loaded and then makes its own skills with Skill(), which registers the
 * definition and refreshes the service's available list. The level of an active skill sets its
 * flat modifier on damage, so an expected damage value is the stat's base of 100 plus the shares
 * of the active skills.
 */
#include "runs/skills/SkillManager.h"
#include "runs/skills/TriggerSkillAttribute.h"

#include "tests/runs/skills/SkillFixture.h"

#include "engine/assets/Asset.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Type = FloatAttributeModifierType;

class SkillManagerTest : public SkillFixture {
protected:
    // Loading comes before the first Skill() call, so the skills of a test reach a running service
    // through the refresh that Skill() ends with.
    SkillManagerTest() { Load(); }

    static int LevelUpSounds() {
        const auto& played = engine::SoundMiddleware::PlayedSounds();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                              [](const auto& sound) { return sound.group == "LevelUpChoose"; }));
    }
    // The lookup goes by the modifier's name, which must match the one the service writes, quotes
    // included. The value read is dropped, since only the presence of the modifier matters.
    bool HoldsSkillModifier(const std::string& skill) const {
        float value = 0;
        return damage->TryGetValueModifier("Skill '" + skill + "'", value, Type::Flat);
    }
};

TEST_F(SkillManagerTest, ASkillWithoutMaximumIsAddedWithoutEnd) {
    auto endless = Skill("Endless");
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(skills->AddSkill(endless, false));
    EXPECT_EQ(endless->CurrentLevel(), 20);
    // The first level gives the base of 10 and the other 19 give 5 each: 100 + 10 + 95 = 205.
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 100 + 10 + 5 * 19);
    EXPECT_TRUE(skills->CanAddSkill(endless.get()));
}

TEST_F(SkillManagerTest, TheCallPastTheMaximumChangesAndShowsNothing) {
    auto capped = Skill("Capped", 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(skills->AddSkill(capped, true));
    // These three are taken after the permitted adds, which show pop-ups and play sounds of their
    // own, so the comparisons below see the effect of the fourth call alone.
    const float before = damage->CurrentValue();
    const std::size_t shown = Popups().size();
    const int sounds = LevelUpSounds();
    EXPECT_FALSE(skills->CanAddSkill(capped.get()));
    EXPECT_FALSE(skills->AddSkill(capped, true));
    EXPECT_EQ(capped->CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(damage->CurrentValue(), before);
    EXPECT_EQ(Popups().size(), shown);
    EXPECT_EQ(LevelUpSounds(), sounds);
    // A null skill is refused with false, like a full one.
    EXPECT_FALSE(skills->AddSkill(nullptr, true));
}

TEST_F(SkillManagerTest, ANotificationPlaysOnceAndShowsTheDescription) {
    auto skill = Skill("Fire");
    ASSERT_TRUE(skills->AddSkill(skill, false));
    EXPECT_EQ(LevelUpSounds(), 0);
    EXPECT_TRUE(Popups().empty());
    // The term has to exist in the current language before the notifying add, because the pop-up
    // is expected to carry the translated text and not the term's key.
    auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    english->SetLanguage("English", "en", false);
    english->SetTerm("Skills/Fire", "Sets enemies on fire");
    platform::localisation::Localisation::AddLanguage(english);
    ASSERT_TRUE(platform::localisation::Localisation::SetCurrentLanguage("English"));
    ASSERT_TRUE(skills->AddSkill(skill, true));
    // The skill is now at level 2, but the count is 1: the sound belongs to the call that asked
    // for a notification, not to the level.
    EXPECT_EQ(LevelUpSounds(), 1);
    EXPECT_EQ(Popups(), std::vector<std::string>{"Sets enemies on fire"});
}

TEST_F(SkillManagerTest, TheActiveListKeepsTheOrderOfFirstAddition) {
    auto a = Skill("A"), b = Skill("B"), c = Skill("C");
    // The second b and the second a raise a level without moving the skill or listing it twice,
    // which leaves b, a, c.
    for (const auto& skill : {b, a, b, c, a}) skills->AddSkill(skill, false);
    EXPECT_EQ(skills->ActiveSkills, (SkillManager::SkillList{b, a, c}));
    EXPECT_TRUE(skills->HasSkill(a.get()));
}

TEST_F(SkillManagerTest, ClearAllResetsEverySkillAndLetsOtherOwnersApplyAgain) {
    auto active = Skill("Active"), idle = Skill("Idle");
    // The level is written directly, so this skill never enters the active list; ClearAll has to
    // reset it all the same.
    idle->CurrentData.level = 2;
    skills->AddSkill(active, false);
    int refreshes = 0;
    // The listener plays another owner of modifiers, which sets its own again when the stat
    // service asks for a refresh.
    stats->AttributeRefreshRequested.AddListener(base::signals::Signal<>::Callback::FromLambda([&] {
        ++refreshes;
        damage->SetModifier("Weapon", 7, Type::Flat);
    }));
    skills->ClearAll();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(active->CurrentLevel(), 0);
    EXPECT_EQ(idle->CurrentLevel(), 0);
    EXPECT_TRUE(skills->ActiveSkills.empty());
    EXPECT_FALSE(HoldsSkillModifier("Active"));
    // The skill's 10 is gone and the weapon's 7 is in place: 100 + 7.
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 107);
}

TEST_F(SkillManagerTest, AFullRefreshAppliesTheActiveSkillsAgain) {
    // Ice writes 2 at level 1 and 3 at level 2, so with Fire's 10 the damage comes to 113.
    auto fire = Skill("Fire"), ice = Skill("Ice", 0, true, 2, 1);
    auto trigger = engine::Asset::CreateInstance<TriggerDynamicAttribute>();
    DispatchCounter fired(trigger->Triggered);
    ice->attributes.push_back(std::make_shared<TriggerSkillAttribute>(trigger));
    skills->AddSkill(fire, false);
    skills->AddSkill(ice, false);
    skills->AddSkill(ice, false);
    const float before = damage->CurrentValue();
    EXPECT_EQ(fired.count, 2);
    // Applying again must set the modifiers, not add to them. The trigger goes off once for Ice
    // although it stands at level 2, taking the count from 2 to 3.
    stats->RequestAllAttributesRefresh();
    EXPECT_FLOAT_EQ(damage->CurrentValue(), before);
    EXPECT_FLOAT_EQ(before, 100 + 10 + 3);
    EXPECT_EQ(fired.count, 3);
    // Loading also applies a skill once at its saved level, so the two levels of Ice add one
    // trigger and not two.
    skills->LoadSkills(skills->GetSkillsData());
    EXPECT_EQ(fired.count, 4);
}

TEST_F(SkillManagerTest, SavedSkillsComeBackInOrderAtTheirLevels) {
    // C is registered but not available; adding it directly and loading it from a save both work
    // regardless.
    auto a = Skill("A"), b = Skill("B", 0, true, 1, 1), c = Skill("C", 0, false);
    skills->AddSkill(b, false);
    skills->AddSkill(a, false);
    skills->AddSkill(b, false);
    skills->AddSkill(c, false);
    const std::vector<SaveSkillData> saved = skills->GetSkillsData();
    EXPECT_EQ(saved, (std::vector<SaveSkillData>{{"B", 2}, {"A", 1}, {"C", 1}}));
    // B gives 1 + 1, A gives 10 and C gives 10, so the damage is 122 here and has to be 122 again
    // after the load.
    const float before = damage->CurrentValue();
    skills->ClearAll();
    EXPECT_FLOAT_EQ(damage->CurrentValue(), 100);
    skills->LoadSkills(saved);
    EXPECT_EQ(skills->ActiveSkills, (SkillManager::SkillList{b, a, c}));
    EXPECT_EQ(b->CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(damage->CurrentValue(), before);
}

TEST_F(SkillManagerTest, ASavedSkillThatNoLongerResolvesIsSkippedWithOneWarning) {
    auto a = Skill("A"), b = Skill("B");
    std::vector<engine::LogEntry> warnings;
    // The sink captures a local vector, so the previous one is put back right after the load,
    // before an assertion can leave the test.
    const auto previous = engine::Log::SetSink([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry);
    });
    skills->LoadSkills({{"A", 1}, {"Gone", 3}, {"B", 2}});
    engine::Log::SetSink(previous);
    // The unresolved entry sits between two good ones to show that loading carries on past it.
    EXPECT_EQ(skills->ActiveSkills, (SkillManager::SkillList{a, b}));
    EXPECT_EQ(b->CurrentLevel(), 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("'Gone'"), std::string::npos) << warnings[0].message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
