#include "runs/skills/SkillRewardClaimer.h"
#include "runs/records/SkillManager.h"
#include "runs/skills/SkillRewardInstance.h"

#include "economy/records/MultiRewardInstance.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace {

using engine::SceneObject;

class SkillRewardClaimers : public engine::test::EngineTest {
protected:
    SkillRewardClaimers() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        skills = SceneObject::Create("Skills")->AddComponent<SkillManager>();
        skills->SetSkillAvailable("capped", 2);
        skills->SetSkillAvailable("endless", 0);
    }
    SkillManager* skills = nullptr;
    SkillRewardClaimer claimer;
};

TEST_F(SkillRewardClaimers, AnAvailableSkillIsClaimableBelowItsMaximumOrWithoutOne) {
    struct Case {
        std::string skill;
        int level;
        bool claimable;
    };
    const std::vector<Case> cases = {
        {"capped", 0, true}, {"capped", 1, true}, {"capped", 2, false}, {"endless", 5, true}, {"unknown", 0, false},
    };
    for (const Case& c : cases) {
        skills->LoadSkills(c.level > 0 ? std::vector<SaveSkillData>{{c.skill, c.level}} : std::vector<SaveSkillData>{});
        EXPECT_EQ(claimer.IsFullyClaimable(std::make_shared<SkillRewardInstance>(c.skill)), c.claimable) << c.skill;
    }
    EXPECT_FALSE(claimer.IsFullyClaimable(std::make_shared<MultiRewardInstance>()));
}

TEST_F(SkillRewardClaimers, AClaimAddsOneLevelAndMarksTheReward) {
    auto reward = std::make_shared<SkillRewardInstance>("capped");
    EXPECT_TRUE(claimer.TryClaim(reward));
    EXPECT_TRUE(reward->IsClaimed());
    EXPECT_EQ(skills->GetSkillLevel("capped"), 1);
    EXPECT_FALSE(claimer.TryClaim(reward));
    EXPECT_EQ(skills->GetSkillLevel("capped"), 1);
    EXPECT_TRUE(claimer.TryClaim(std::make_shared<SkillRewardInstance>("capped")));
    EXPECT_EQ(skills->GetSkillsData(), (std::vector<SaveSkillData>{{"capped", 2}}));
}

TEST_F(SkillRewardClaimers, AClaimTheServiceCannotAddChangesNothing) {
    skills->LoadSkills({{"capped", 2}});
    for (const char* skill : {"capped", "unknown"}) {
        auto reward = std::make_shared<SkillRewardInstance>(skill);
        EXPECT_FALSE(claimer.TryClaim(reward)) << skill;
        EXPECT_FALSE(reward->IsClaimed()) << skill;
    }
    EXPECT_EQ(skills->GetSkillsData(), (std::vector<SaveSkillData>{{"capped", 2}}));
    EXPECT_FALSE(claimer.TryClaim(std::make_shared<MultiRewardInstance>()));
}

} // namespace
} // namespace quarnis::test
