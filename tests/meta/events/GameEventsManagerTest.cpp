#include "meta/events/GameEventsManager.h"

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
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class GameEventsManagerTest : public engine::test::EngineTest {
protected:
    GameEventsManagerTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        events = SceneObject::Create("Events")->AddComponent<GameEventsManager>();
        events->_DestroyProtectionType = DestroyProtectionType::None;
    }

    GameEventsManager* events = nullptr;
};

TEST_F(GameEventsManagerTest, OnceLoadedItIsTheEventsServiceUntilDestroyed) {
    EXPECT_EQ(Service<IGameEventsService>(), nullptr);
    events->StartRoutine(events->LoadingRoutine());
    EXPECT_EQ(Service<GameEventsManager>(), events);
    EXPECT_EQ(Service<IGameEventsService>(), events);
    engine::Object::DestroyImmediate(events->GetSceneObject());
    EXPECT_EQ(Service<IGameEventsService>(), nullptr);
}

TEST_F(GameEventsManagerTest, ChangingTheUnlockMovesTheLockOnTheHubsEventsButton) {
    events->StartRoutine(events->LoadingRoutine());
    const HubWithBar made = CreateHubWithBar();
    RecordingNavigationButton* button = made.bar->AddButton(ScreenID::EventsScreen);
    LoadHub(*made.hub, driver);
    events->SetSystemUnlocked(true);
    EXPECT_TRUE(events->SystemUnlocked());
    events->SetSystemUnlocked(false);
    EXPECT_EQ(button->locks, (std::vector<bool>{true, false, true}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
