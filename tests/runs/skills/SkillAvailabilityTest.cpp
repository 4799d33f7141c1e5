/*
 * Checks which skills a run may offer: the skill manager's own base list, followed by the skills
 * of the unlocked normal worlds in world order. The fixture registers the worlds as global data,
 * loads the mode manager, unlocks two worlds through their progress data and only then loads the
 * skill manager. The tests then unlock the remaining normal world or start a run and read the
 * rebuilt list. A reward claim is judged by the same availability.
 */
#include "runs/skills/SkillDefinition.h"
#include "runs/skills/SkillDefinitionsTranslator.h"
#include "runs/skills/SkillManager.h"
#include "runs/skills/SkillRewardClaimer.h"
#include "runs/skills/SkillRewardInstance.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "combat/units/IGameLevelManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Asset;
using SkillList = SkillManager::SkillList;

// Two normal worlds (the first unlocked) and an unlocked hard world, each adding skills to the pool.
class SkillAvailability : public SaveDataTest {
protected:
    SkillAvailability() {
        LoadAll();
        for (const char* name : {"Base", "X", "Y", "Z", "H"}) skill[name] = NewSkill(name);
        // X is listed twice on purpose: the expected lists below hold it twice as well, so
        // duplicates within a world are not merged.
        first = NewWorld<GameWorldNormal>("First", {skill["X"], skill["Y"], skill["X"]});
        second = NewWorld<GameWorldNormal>("Second", {skill["Z"]});
        hard = NewWorld<GameWorldHard>("Hard", {skill["H"]});
        auto worlds = Asset::CreateInstance<GameWorldsDefinition>();
        worlds->normalWorlds = {first, second};
        worlds->hardWorlds = {hard};
        worlds->allWorlds = {first, second, hard};
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        // The routines started here advance with the driver, so each loading routine gets a step
        // before the code that relies on it.
        driver.Step();
        first->ProgressData()->SetUnlocked(true);
        hard->ProgressData()->SetUnlocked(true);
        driver.Step();
        skills = engine::SceneObject::Create("Skills")->AddComponent<SkillManager>();
        // Set before the loading routine starts, because the first list built is expected to begin
        // with Base.
        skills->baseUnlockedSkills = {skill["Base"]};
        skills->StartRoutine(skills->LoadingRoutine());
        driver.Step();
    }

    static std::shared_ptr<SkillDefinition> NewSkill(const std::string& name) {
        auto created = Asset::CreateInstance<SkillDefinition>();
        created->SetName(name);
        created->SetUniqueID(name);
        return created;
    }
    template <class World>
    static std::shared_ptr<World> NewWorld(const std::string& id, SkillList unlocked) {
        auto world = Asset::CreateInstance<World>();
        world->SetUniqueID(id);
        world->unlockedSkills = std::move(unlocked);
        return world;
    }

    std::map<std::string, std::shared_ptr<SkillDefinition>> skill;
    std::shared_ptr<GameWorldNormal> first, second;
    std::shared_ptr<GameWorldHard> hard;
    GameModeManager* modes = nullptr;
    SkillManager* skills = nullptr;
};

TEST_F(SkillAvailability, TheBaseSkillsComeFirstThenThoseOfEachUnlockedNormalWorld) {
    // Z is missing because Second is still locked. H is missing although Hard is unlocked, since
    // only normal worlds count.
    EXPECT_EQ(skills->AvailableSkills, (SkillList{skill["Base"], skill["X"], skill["Y"], skill["X"]}));
    EXPECT_TRUE(skills->IsSkillAvailable(skill["Y"].get()));
    EXPECT_FALSE(skills->IsSkillAvailable(skill["Z"].get()));
    EXPECT_FALSE(skills->IsSkillAvailable(skill["H"].get()));
}

TEST_F(SkillAvailability, UnlockingAWorldAndStartingARunRebuildTheList) {
    // Second follows First in normalWorlds, so Z lands at the end and the earlier entries keep
    // their places.
    second->ProgressData()->SetUnlocked(true);
    driver.Step();
    EXPECT_EQ(skills->AvailableSkills, (SkillList{skill["Base"], skill["X"], skill["Y"], skill["X"], skill["Z"]}));

    // With the base list emptied, Base can only vanish from the available skills through a
    // rebuild, which the start of the run has to bring about.
    skills->baseUnlockedSkills.clear();
    FakeGameLevelManager run;
    driver.Step();
    run.runStarted.Dispatch();
    EXPECT_EQ(skills->AvailableSkills, (SkillList{skill["X"], skill["Y"], skill["X"], skill["Z"]}));
}

TEST_F(SkillAvailability, ARewardOfASkillOfALockedWorldIsClaimableOnlyOnceTheWorldIsUnlocked) {
    auto translator = Asset::CreateInstance<SkillDefinitionsTranslator>();
    // The reward carries only the id "Z", so the translator gets all five skills to turn ids into
    // definitions.
    for (const auto& [name, definition] : skill) translator->Definitions().push_back(definition);
    GlobalData::RegisterData<SkillDefinitionsTranslator>(translator);
    SkillRewardClaimer claimer;
    auto reward = std::make_shared<SkillRewardInstance>("Z");
    EXPECT_FALSE(claimer.IsFullyClaimable(reward));
    // A refused claim must leave no trace: the reward stays unclaimed and Z stays at level 0, so
    // the same reward object can be claimed further down.
    EXPECT_FALSE(claimer.TryClaim(reward));
    EXPECT_FALSE(reward->IsClaimed());
    EXPECT_EQ(skill["Z"]->CurrentLevel(), 0);
    EXPECT_FALSE(claimer.IsFullyClaimable(std::make_shared<SkillRewardInstance>("H"))) << "hard worlds add nothing";

    second->ProgressData()->SetUnlocked(true);
    driver.Step();
    EXPECT_TRUE(claimer.IsFullyClaimable(reward));
    EXPECT_TRUE(claimer.TryClaim(reward));
    // One claim is worth one level, from 0 to 1.
    EXPECT_EQ(skill["Z"]->CurrentLevel(), 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
