#include "equipment/talents/TalentManager.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/hub/HubLoading.h"

#include "persistence/conditions/ConditionServices.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis::test {
namespace {

using engine::SceneObject;

class TalentManagerTest : public engine::test::EngineTest {
protected:
    TalentManagerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        talents = SceneObject::Create("Talents")->AddComponent<TalentManager>();
        talents->_DestroyProtectionType = DestroyProtectionType::None;
    }

    TalentManager* talents = nullptr;
};

TEST_F(TalentManagerTest, OnceLoadedItIsFoundAsItselfAndAsTheTalentServiceUntilDestroyed) {
    EXPECT_EQ(Service<ITalentService>(), nullptr);
    talents->StartRoutine(talents->LoadingRoutine());
    EXPECT_EQ(Service<TalentManager>(), talents);
    EXPECT_EQ(Service<ITalentService>(), talents);
    engine::Object::DestroyImmediate(talents->GetSceneObject());
    EXPECT_EQ(Service<TalentManager>(), nullptr);
    EXPECT_EQ(Service<ITalentService>(), nullptr);
}

TEST_F(TalentManagerTest, TheTotalLevelIsTheSumOfAllTalentLevels) {
    EXPECT_EQ(talents->TotalLevel(), 0);
    talents->TalentLevels() = {3, 0, 7, 1};
    EXPECT_EQ(talents->TotalLevel(), 11);
}

TEST_F(TalentManagerTest, ChangingTheUnlockMovesTheLockOnTheHubsTalentsButton) {
    talents->StartRoutine(talents->LoadingRoutine());
    talents->SetSystemUnlocked(true); // no hub yet: only the flag
    EXPECT_TRUE(talents->SystemUnlocked());
    talents->SetSystemUnlocked(false);

    const HubWithBar made = CreateHubWithBar();
    RecordingNavigationButton* button = made.bar->AddButton(ScreenID::TalentsScreen);
    LoadHub(*made.hub, driver);
    talents->SetSystemUnlocked(true);
    EXPECT_EQ(button->locks, (std::vector<bool>{true, false})) << "locked at the hub's loading, then unlocked";
}

} // namespace
} // namespace quarnis::test
