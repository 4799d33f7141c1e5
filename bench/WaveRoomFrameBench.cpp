// A wave room in a steady frame: 30 enemies in 3 waves of 10, the first wave released and its
// level-state trigger armed, hearing 200 damage signals a second (4 a frame at 50 frames a second);
// its two requirements (living enemies, total enemy health) never hold, so the wave stays. Reported:
// the time and heap allocations per frame of the whole frame (the signals, the level mode's cleared
// test and multipliers, the wave manager's frame), and apart of the trigger tests alone and of the
// level mode's questions alone. The aim is no allocation.
#include "bench/support/AllocationCounter.h"
#include "bench/support/NoRegistry.h"

#include "runs/levels/EnemyCountRequirement.h"
#include "runs/levels/EnemyWaveManager.h"
#include "runs/levels/LevelStateTrigger.h"
#include "runs/levels/SpecificUnitSpawner.h"
#include "runs/levels/TotalEnemyHealthRequirement.h"
#include "runs/levels/WaveTriggerPack.h"
#include "runs/levels/WavesLevelMode.h"
#include "runs/rundata/RunDataManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveDataLoader.h"
#include "persistence/savedata/StaticTemplates.h"

#include "tests/combat/support/FakeGameLevelManager.h"

#include "combat/attack/AttackManager.h"
#include "combat/units/Enemy.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

// Builds a complete wave room once per benchmark run and times three slices of its work. The
// constructor goes from services and save data through enemy template, spawners and trigger to a
// running first wave; each stage needs the one before it. The benchmarks then call the room's
// signals, its questions or a whole driver frame through one shared measuring function. The
// destructor takes the room down before the next run builds its own, since the world, the asset
// root and the data path are global.
constexpr int kWaves = 3;
constexpr int kEnemiesPerWave = 10;
constexpr int kSignalsPerFrame = 4;

// The world owns the components behind the two raw pointers, while this struct owns the level mode
// and the fake run. The pointers are therefore valid only until the world is reset.
struct WaveRoom {
    engine::HeadlessDriver driver{0.02f};
    std::filesystem::path folder;
    std::optional<quarnis::test::FakeGameLevelManager> run;
    std::unique_ptr<quarnis::WavesLevelMode> mode;
    quarnis::AttackManager* damage = nullptr;
    quarnis::EnemyWaveManager* manager = nullptr;

    WaveRoom() {
        engine::World::Reset();
        folder = std::filesystem::temp_directory_path() / "quarnis-wave-room-bench";
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::Scenes::CreateScene("Bench");
        // No registry and no languages beside the bench: the loader's templates alone, whose default
        // player name stays empty, and an empty language list.
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::create_directories(assets / "localisation");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the folder becomes the asset root.
        std::ofstream(assets / "localisation" / "Languages.json")
            << R"({"$type": "Localisation.LanguageList", "Languages": []})";
        engine::Resources::SetAssetsRoot(assets);
        quarnis::GlobalData::UseEmptyRegistry();
        quarnis::GlobalData::RegisterData(engine::Asset::CreateInstance<quarnis::StaticTemplates>());
        engine::SceneObject::Create("Game")->AddComponent<quarnis::DefaultGame>();
        auto* loader = engine::SceneObject::Create("SaveDataLoader")->AddComponent<quarnis::SaveDataLoader>();
        loader->StartRoutine(loader->LoadingRoutine());
        // The loading routine moves on only with the driver's frames; eleven of them give it 0.22
        // seconds before the run data is made.
        driver.Run(11);
        run.emplace();
        auto* runData = engine::SceneObject::Create("RunData")->AddComponent<quarnis::RunDataManager>();
        quarnis::RegisterService<quarnis::RunDataManager>(runData);
        damage = engine::SceneObject::Create("Damage")->AddComponent<quarnis::AttackManager>();

        engine::SceneObject* templates = engine::SceneObject::Create("Templates");
        // The parent is switched off before the enemy is hung under it and given its component, so
        // the template is never active in the scene and serves only as the source for the
        // spawners.
        templates->SetActive(false);
        engine::SceneObject* enemyObject = engine::SceneObject::Create("Slime");
        enemyObject->GetTransform()->SetParent(templates->GetTransform(), false);
        auto* enemyTemplate = enemyObject->AddComponent<quarnis::Enemy>();
        enemyTemplate->SetMaxHealth(100.0f);

        quarnis::EnemySegmentsSetup setup;
        engine::SceneObject* room = engine::SceneObject::Create("Room");
        for (int wave = 0; wave < kWaves; ++wave) {
            quarnis::EnemySetup enemies;
            for (int i = 0; i < kEnemiesPerWave; ++i) {
                engine::SceneObject* object = engine::SceneObject::Create("Spawner");
                object->GetTransform()->SetParent(room->GetTransform(), false);
                auto* spawner = object->AddComponent<quarnis::SpecificUnitSpawner>();
                spawner->spawnSilent = true;
                spawner->SetUnitToSpawn(enemyTemplate);
                // Spawning is asked for here, before the manager exists; the manager later
                // receives these same spawners grouped by wave.
                spawner->Spawn();
                enemies.spawners.emplace_back(spawner);
            }
            setup.enemySetup.push_back(enemies);
        }
        auto trigger = std::make_shared<quarnis::LevelStateTrigger>();
        auto count = std::make_shared<quarnis::EnemyCountRequirement>();
        // Ten enemies of the first wave stay alive during the measurement, so a count of zero is
        // not reached.
        count->Count = 0;
        auto health = std::make_shared<quarnis::TotalEnemyHealthRequirement>();
        // A range wholly below zero: the ten enemies hold 10 * 50 = 500 health in total, which
        // can't fall between -2 and -1.
        health->TotalHealth = {-2.0f, -1.0f};
        trigger->requirements = {count, health};
        setup.waveTriggers = engine::Asset::CreateInstance<quarnis::WaveTriggerPack>();
        // One entry per wave, but only the first gets a trigger, as the later waves are not meant
        // to come out.
        setup.waveTriggers->triggers.resize(kWaves);
        setup.waveTriggers->triggers[0].Trigger = trigger;

        manager = engine::SceneObject::Create("RunScreen")->AddComponent<quarnis::EnemyWaveManager>();
        mode = std::make_unique<quarnis::WavesLevelMode>(manager);
        // The run gets a plain pointer, and the mode stays owned here. It is set before the
        // manager is initialized and the game play signal goes out, so both find the mode in
        // place.
        run->levelMode = mode.get();
        manager->Initialize(setup);
        run->startGamePlay.Dispatch();
        // Past the countdown: the first wave is out, alive, and its trigger armed.
        driver.Run(200);
        for (const engine::Ref<quarnis::ASpawner>& spawner : manager->SegmentSetup().EnemySetup()[0].spawners) {
            // Relies on every spawner of the first wave having put out its enemy by now; the
            // result of the cast is used without a test. Health and state are fixed by hand, so
            // that each run measures the same ten ready enemies at half health.
            auto* enemy = dynamic_cast<quarnis::Enemy*>(spawner->AlreadySpawnedUnit());
            enemy->SetCurrentHealth(50.0f);
            enemy->SetState(quarnis::EnemyState::Ready);
            mode->RegisterEnemy(enemy);
        }
    }
    // The order matters: the mode is disposed while the manager and the enemies it was given still
    // exist, then the world goes, and the fake run last. The folder is removed with an error code,
    // so a failed removal throws nothing out of the destructor.
    ~WaveRoom() {
        mode->Dispose();
        mode.reset();
        engine::World::Reset();
        run.reset();
        engine::Application::SetPersistentDataPath("");
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // Sends the signal that sets off the trigger's tests, four times per call, which at 50 frames
    // a second makes 200 a second.
    void Signals() {
        for (int i = 0; i < kSignalsPerFrame; ++i) damage->UnitDamagedTarget().Dispatch(nullptr, nullptr);
    }
    // Adds all three answers into one number, so that the caller can keep the compiler from
    // dropping any of the calls by holding on to a single value.
    float Questions() {
        float sum = mode->GetCurrentHpMultiplier() + mode->GetCurrentDmgMultiplier();
        sum += mode->CheckIfLevelCleared() ? 1.0f : 0.0f;
        return sum;
    }
};

// Counts around each call of the frame and adds up, so an allocation that happens only now and
// then still shows: 3 in 1000 iterations report 0.003. Building the room is left out, but
// resetting and reading the counter lie inside the timed loop and are part of the reported time.
template <class F>
void Measure(benchmark::State& state, WaveRoom& room, F&& frame) {
    long long allocations = 0;
    for (auto _ : state) {
        bench::ResetAllocations();
        frame();
        allocations += bench::Allocations();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    (void)room;
}

void BM_WaveRoomFrame(benchmark::State& state) {
    WaveRoom room;
    Measure(state, room, [&] {
        room.Signals();
        benchmark::DoNotOptimize(room.Questions());
        room.driver.Step();
    });
    // Shows in the report which wave was current at the end, so a run in which the wave moved on
    // can be told apart.
    state.counters["wave"] = room.manager->CurrentWave();
}
BENCHMARK(BM_WaveRoomFrame);

// The driver is not stepped here, so game time stands still and one iteration is just the four
// signals.
void BM_LevelStateTriggerTests(benchmark::State& state) {
    WaveRoom room;
    Measure(state, room, [&] { room.Signals(); });
}
BENCHMARK(BM_LevelStateTriggerTests);

// Also without a driver step: each iteration asks the same questions of an unchanged room.
void BM_WavesLevelModeQuestions(benchmark::State& state) {
    WaveRoom room;
    Measure(state, room, [&] { benchmark::DoNotOptimize(room.Questions()); });
}
BENCHMARK(BM_WavesLevelModeQuestions);

} // namespace

BENCHMARK_MAIN();
