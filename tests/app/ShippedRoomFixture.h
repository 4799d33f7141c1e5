#pragma once
// The room-loading world over the shipped assets: the selector's rooms are built below the spawner
// manager, which finds the player character's spawner among its descendants, and below the run
// screen's shown view, which shows the rooms' views (their tiles among them); wave rooms get a wave
// manager.

#include "runs/levels/EnemyWaveManager.h"
#include "runs/worlds/GameWorld.h"
#include "tests/runs/levels/LevelLoadingFixture.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/skins/GameFactorySettings.h"

#include "engine/assets/Resources.h"

#include <filesystem>
#include <memory>
#include <string>

namespace quarnis::test {

class ShippedRoomFixture : public LevelLoadingFixture {
protected:
    ShippedRoomFixture() {
        engine::Resources::SetAssetsRoot(std::filesystem::path(QUARNIS_TEST_FIXTURES) / ".." / ".." / "assets");
        GlobalData::RegisterData<GameFactorySettings>(
            engine::Resources::Load<GameFactorySettings>("Settings/GameFactorySettings"));
        levelRoot->SetParent(spawners->GetTransform(), false);
        auto* screenView = engine::SceneObject::Create("DungeonScreen")->AddComponent<ParentViewBehaviour>();
        spawners->GetTransform()->SetParent(screenView->GetTransform(), false);
        screenView->OnShowView(nullptr);
        selector->waveManager = selector->GetSceneObject()->AddComponent<EnemyWaveManager>();
    }

    // Makes the world at that path the one the rooms are played in.
    std::shared_ptr<GameWorld> Play(const std::string& worldPath) {
        auto played = engine::Resources::Load<GameWorld>(worldPath);
        modes->SetCurrentBundle(played);
        return played;
    }
};

} // namespace quarnis::test
