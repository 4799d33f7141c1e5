// The shipped boss room (the boss, its two escorts and the chasers it summons) played by the shipped
// game on the run screen, its HUD live (health bars, damage numbers, pop-up messages): booted as the
// scripted player's harness boots it, the tutorial completed and the game rebooted, a classic run
// started from the play screen with the run data's next room set to the flow's boss room before the
// first room is chosen. The enemies and the player character cannot die (huge health); the character
// stands and fires, the enemies fight it. After a warm-up of 600 frames it measures 3,000 frames of
// 1/60 s. Reported: the 50th and 99th percentiles and the maximum of the frame's CPU time and the heap
// allocations per frame (the aims: a p99 of at most 1 ms and no allocation), the hits each side took
// per second and the projectiles in flight. With QUARNIS_ALLOCATION_SITES set in the environment it
// prints where the measured frames allocated.
#include "bench/support/AllocationCounter.h"
#include "bench/support/AllocationSites.h"
#include "bench/support/FrameTimes.h"
#include "bench/support/Iterations.h"

#include "tests/app/autoplay/AutoplayGame.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/RoomType.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"

#include "combat/attack/BulletManager.h"
#include "combat/attack/DamageInfo.h"
#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"
#include "combat/units/UnitData.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace quarnis;
using autoplay::test::AutoplayGame;
using Plain = base::signals::Signal<>::Callback;

constexpr int kWarmUp = 600;
constexpr int kFrames = 3000;
constexpr float kUndying = 1e9f;
constexpr const char* kBossVariant = "MagicForest_Boss";

long long g_logged = 0;

AutoplayGame::Options Standing() {
    AutoplayGame::Options options;
    options.scripted = false;
    return options;
}

// The run's first room is the flow's first boss room.
void StartAtTheBoss() {
    auto* data = Service<RunDataManager>();
    const auto* worlds = Service<GameModeManager>();
    const ILevelFlow* flow = worlds != nullptr ? worlds->CurrentFlow() : nullptr;
    if (data == nullptr || flow == nullptr) return;
    const std::vector<int> bosses = flow->GetLevelsIndex(RoomType::BossRoom);
    if (!bosses.empty()) data->SetNextRoomNumber(bosses.front());
}

// The kind's data too, so that a later refresh of the unit's stats keeps the health.
void MakeUndying(Enemy* enemy) {
    if (enemy == nullptr) return;
    if (enemy->unitData) enemy->unitData->health = kUndying;
    enemy->SetMaxHealth(kUndying);
    enemy->SetCurrentHealth(kUndying);
}

struct BossRoom {
    AutoplayGame game{Standing()};
    GameLevelManager* run = nullptr;
    long long enemyHits = 0;
    long long playerHits = 0;

    BossRoom() {
        game.ReachPlayScreenAfterTutorial();
        run = Service<GameLevelManager>();
        if (run == nullptr) throw std::runtime_error("the play screen has no run service");
        run->RunStarted().AddListener(Plain::FromLambda([] { StartAtTheBoss(); }));
        run->EnemyAwaken().AddListener(
            IGameLevelManager::EnemySignal::Callback::FromLambda([](Enemy* enemy) { MakeUndying(enemy); }));
        run->EnemyTookDamage().AddListener(base::signals::Signal<Enemy*, DamageInfo>::Callback::FromLambda(
            [this](Enemy*, DamageInfo) { ++enemyHits; }));
        run->PlayerTookDamage().AddListener(
            base::signals::Signal<DamageInfo>::Callback::FromLambda([this](DamageInfo) { ++playerHits; }));
        AutoplayGame::PressStartRun();
        if (!game.RunUntil([this] { return run->IsLevelPlaying(); }, 1200))
            throw std::runtime_error("no room began to play after the start");
        const LevelSelector* selector = run->GameView() != nullptr ? run->GameView()->LevelSelector() : nullptr;
        const auto* variant = selector != nullptr ? selector->CurrentVariantDefinition().get() : nullptr;
        if (variant == nullptr || variant->Name() != kBossVariant)
            throw std::runtime_error("the room playing is not " + std::string(kBossVariant));
        APlayer* player = run->Player();
        if (player == nullptr) throw std::runtime_error("the boss room has no player character");
        player->SetMaxHealth(kUndying);
        player->SetCurrentHealth(kUndying);
        for (int i = 0; i < kWarmUp; ++i) game.Step();
        enemyHits = 0;
        playerHits = 0;
    }

    std::size_t ProjectilesInFlight() const {
        std::size_t flying = 0;
        for (const BulletManager* manager : run->BulletManagers()) flying += manager->ActiveProjectileCount();
        return flying;
    }

    int EnemiesAlive() {
        int alive = 0;
        for (const Enemy* enemy : run->CurrentEnemies()) alive += enemy != nullptr && !enemy->IsDead() ? 1 : 0;
        return alive;
    }
};

void BM_BossRoom(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) { ++g_logged; });
    std::unique_ptr<BossRoom> room;
    try {
        room = std::make_unique<BossRoom>();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    const int enemies = room->EnemiesAlive();
    g_logged = 0;

    const std::unique_ptr<bench::AllocationSites> sites = bench::AllocationSites::FromEnvironment();
    std::vector<double> frames;
    frames.reserve(kFrames + 16);
    long long allocations = 0;
    const std::size_t flyingBefore = room->ProjectilesInFlight();
    if (sites) sites->Start();
    for (auto _ : state) {
        bench::ResetAllocations();
        const double begin = bench::ThreadMilliseconds();
        room->game.Step();
        const double end = bench::ThreadMilliseconds();
        allocations += bench::Allocations();
        frames.push_back(end - begin);
    }
    if (sites) {
        sites->Stop();
        sites->Report(12);
    }

    const auto count = static_cast<double>(frames.size());
    const double seconds = count * static_cast<double>(AutoplayGame::FrameTime);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / count;
    state.counters["enemies"] = enemies;
    state.counters["enemies_alive_at_end"] = room->EnemiesAlive();
    state.counters["enemy_hits_per_s"] = static_cast<double>(room->enemyHits) / seconds;
    state.counters["player_hits_per_s"] = static_cast<double>(room->playerHits) / seconds;
    state.counters["projectiles_in_flight_before"] = static_cast<double>(flyingBefore);
    state.counters["projectiles_in_flight_after"] = static_cast<double>(room->ProjectilesInFlight());
    state.counters["log_entries"] = static_cast<double>(g_logged);
    bench::ReportFrameTimes(state, frames);
    if (room->run->Player() == nullptr || room->run->Player()->IsDead())
        state.SkipWithError("the player character died");
}
BENCHMARK(BM_BossRoom)->Iterations(bench::FixedIterations(kFrames))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
