#include "runs/worlds/GameModeManager.h"
#include "runs/levels/LoadingOverlay.h"
#include "runs/worlds/WorldProgressionSO.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/IGameModeService.h"
#include "persistence/savedata/SaveData.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace {

TEST_F(SaveDataTest, AnOpenCountOfTwoWithTheTutorialNotCompletedCompletesItThroughTheWorldsService) {
    auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
    EXPECT_EQ(Service<IGameModeService>(), modes);
    EXPECT_EQ(Service<GameModeManager>(), modes);
    LoadAll();
    SaveData::AppData()->SetAppOpenCount(2);
    EXPECT_TRUE(SaveData::AppData()->TutorialCompleted());
    engine::Object::DestroyImmediate(modes->GetSceneObject());
    EXPECT_EQ(Service<IGameModeService>(), nullptr);
}

// This program links the runs and not the meta game nor the equipment: only the world progress has
// its own save object, the other later slots hold placeholders.
TEST_F(SaveDataTest, TheWorldProgressHoldsItsSlotOnceTheRunsAreLinked) {
    LoadAll();
    EXPECT_FALSE(SaveData::StorageAt(SaveData::Slot::WorldProgress).IsPlaceholder());
    EXPECT_NE(SaveData::WorldProgress(), nullptr);
    for (SaveData::Slot slot :
         {SaveData::Slot::EventsData, SaveData::Slot::Talents, SaveData::Slot::Equipment, SaveData::Slot::BattlePass})
        EXPECT_TRUE(SaveData::StorageAt(slot).IsPlaceholder()) << SaveData::SaveIdOf(slot);
}

TEST_F(SaveDataTest, TheLoadingOverlayShowsFullyOpaqueAtOnce) {
    engine::SceneObject* object = engine::SceneObject::Create("Overlay");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* overlay = object->AddComponent<LoadingOverlay>();
    object->SetActive(false);
    overlay->ShowInstantly();
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1.0f);
}

} // namespace
} // namespace quarnis::test
