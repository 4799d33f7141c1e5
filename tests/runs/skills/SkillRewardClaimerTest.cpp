/*
 * Checks how a skill reward turns into a level in the skill service, and when the claimer refuses
 * it. The claimer is handed no service, yet its claims show up in the fixture's skill manager, so
 * that service must be loaded first. Three skills cover the cases: one with a maximum of 2, one
 * without a maximum and one registered but not available.
 */
#include "runs/skills/SkillRewardClaimer.h"
#include "runs/skills/SkillRewardInstance.h"

#include "tests/runs/skills/SkillFixture.h"

#include "economy/records/MultiRewardInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SkillRewardClaimers : public SkillFixture {
protected:
    SkillRewardClaimers() {
        Load();
        capped = Skill("capped", 2);
        endless = Skill("endless");
        locked = Skill("locked", 0, false);
    }
    std::shared_ptr<SkillDefinition> capped, endless, locked;
    SkillRewardClaimer claimer;
};

TEST_F(SkillRewardClaimers, AnAvailableSkillIsClaimableBelowItsMaximumOrWithoutOne) {
    struct Case {
        std::string skill;
        int level;
        bool claimable;
    };
    const std::vector<Case> cases = {
        {"capped", 0, true},  {"capped", 1, true},  {"capped", 2, false},
        {"endless", 5, true}, {"locked", 0, false}, {"unknown", 0, false},
    };
    for (const Case& c : cases) {
        // Level 0 is expressed as an empty save, since a skill that was not added has no entry.
        skills->LoadSkills(c.level > 0 ? std::vector<SaveSkillData>{{c.skill, c.level}} : std::vector<SaveSkillData>{});
        EXPECT_EQ(claimer.IsFullyClaimable(std::make_shared<SkillRewardInstance>(c.skill)), c.claimable) << c.skill;
    }
    // A reward of another kind and a null one are answered with false, not with an error.
    EXPECT_FALSE(claimer.IsFullyClaimable(std::make_shared<MultiRewardInstance>()));
    EXPECT_FALSE(claimer.IsFullyClaimable(nullptr));
}

TEST_F(SkillRewardClaimers, AClaimAddsOneLevelWithItsPopUpAndMarksTheReward) {
    auto reward = std::make_shared<SkillRewardInstance>("capped");
    EXPECT_TRUE(claimer.TryClaim(reward));
    EXPECT_TRUE(reward->IsClaimed());
    EXPECT_EQ(capped->CurrentLevel(), 1);
    EXPECT_EQ(Popups().size(), 1u);
    // The skill is at 1 of 2 and could still rise, so it is the reward's claimed mark that stops
    // this call. A fresh reward for the same skill then brings it to 2.
    EXPECT_FALSE(claimer.TryClaim(reward));
    EXPECT_EQ(capped->CurrentLevel(), 1);
    EXPECT_TRUE(claimer.TryClaim(std::make_shared<SkillRewardInstance>("capped")));
    EXPECT_EQ(skills->GetSkillsData(), (std::vector<SaveSkillData>{{"capped", 2}}));
}

TEST_F(SkillRewardClaimers, AClaimTheServiceCannotAddChangesNothing) {
    skills->LoadSkills({{"capped", 2}});
    // Each name fails for its own reason: capped is at its maximum, locked is not available and
    // unknown has no definition. The service itself would add an unavailable skill if asked
    // directly, so availability has to be checked on the way to it.
    for (const char* skill : {"capped", "locked", "unknown"}) {
        auto reward = std::make_shared<SkillRewardInstance>(skill);
        EXPECT_FALSE(claimer.TryClaim(reward)) << skill;
        EXPECT_FALSE(reward->IsClaimed()) << skill;
    }
    EXPECT_EQ(skills->GetSkillsData(), (std::vector<SaveSkillData>{{"capped", 2}}));
    EXPECT_EQ(locked->CurrentLevel(), 0);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(claimer.TryClaim(std::make_shared<MultiRewardInstance>()));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
