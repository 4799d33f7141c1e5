#pragma once
// The small world of the wave-room tests: the save data loaded, the run data, a worlds service whose
// current flow records what it is asked and answers multipliers that tell room and segment apart, a
// run service fake that registers every enemy that wakes with the room's level mode, and spawners of
// enemy templates with their spawn effects.

#include "runs/levels/ASpawner.h"
#include "runs/levels/EnemySpawnEffect.h"
#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/LevelMode.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/SimpleGameBundle.h"

#include "persistence/globaldata/GlobalData.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/UnitFixture.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/levels/SpawnEffectFixture.h"

#include "combat/units/Enemy.h"

#include "core/services/DestroyProtectionType.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// A flow whose multipliers encode the room and the segment asked, and whose unit kinds are set by the
// test; every DetermineUnits call is recorded.
class RecordingFlow : public LevelFlowDefinition {
public:
    struct Ask {
        std::size_t spawners;
        int stage, segment;
    };
    float GetHpMultiplier(int stage, int segment) const override { return 1.0f + stage + 0.01f * segment; }
    float GetDmgMultiplier(int stage, int segment) const override { return 2.0f + stage + 0.01f * segment; }
    std::vector<UnitSpecs> DetermineUnits(const std::vector<ASpawner*>& spawners, int stage,
                                          int segment) const override {
        asks.push_back({spawners.size(), stage, segment});
        return kinds;
    }

    std::vector<UnitSpecs> kinds;
    mutable std::vector<Ask> asks;
};

// An enemy that records the wave the run data held each time its multiplied stats were brought up to
// date.
class WaveEnemy : public Enemy {
public:
    void UpdateCurrentMultipliedStats() override {
        const RunDataManager* runData = Service<RunDataManager>();
        updatedInWave.push_back(runData != nullptr ? runData->CurrentSegmentNumber : -100);
        Enemy::UpdateCurrentMultipliedStats();
    }
    std::vector<int> updatedInWave;
};

class WaveRoomFixture : public SaveDataTest {
protected:
    WaveRoomFixture() {
        LoadAll();
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<GameWorldsDefinition>(engine::Asset::CreateInstance<GameWorldsDefinition>());
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        flow = engine::Asset::CreateInstance<RecordingFlow>();
        modes->ApplyModeBundle(std::make_shared<SimpleGameBundle>(nullptr, flow));
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        level.enemyAwaken.AddListener(
            FakeGameLevelManager::EnemySignal::Callback::Bind(this, &WaveRoomFixture::RegisterAwakened));
        templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
    }

    void RegisterAwakened(Enemy* enemy) {
        if (mode != nullptr) mode->RegisterEnemy(enemy);
    }

    // An enemy template with a recording brain, never woken.
    WaveEnemy* EnemyTemplate(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->GetTransform()->SetParent(templates->GetTransform(), false);
        object->AddComponent<RecordingBrain>();
        return object->AddComponent<WaveEnemy>();
    }

    // A silent spawner of the template under `parent` (the room), with a spawn effect.
    SpecificUnitSpawner* SilentSpawner(Unit* unitTemplate, engine::SceneObject* parent) {
        engine::SceneObject* object = engine::SceneObject::Create("Spawner");
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        auto* spawner = object->AddComponent<SpecificUnitSpawner>();
        spawner->spawnSilent = true;
        spawner->SetUnitToSpawn(unitTemplate);
        AttachSpawnEffect(*spawner);
        return spawner;
    }

    static WaveEnemy* UnitOf(const ASpawner& spawner) { return dynamic_cast<WaveEnemy*>(spawner.AlreadySpawnedUnit()); }
    static bool Warned(const ASpawner& spawner) {
        const EnemySpawnEffect* effect = spawner.SpawnEffect();
        return effect != nullptr && effect->warningEffect->IsPlaying();
    }

    FakeGameLevelManager level;
    GameModeManager* modes = nullptr;
    std::shared_ptr<RecordingFlow> flow;
    RunDataManager* runData = nullptr;
    LevelMode* mode = nullptr;
    engine::SceneObject* templates = nullptr;
};

} // namespace quarnis::test
