#pragma once
// A run service for combat tests: registers itself under IGameLevelManager while alive and answers
// with what a test gives it: the camera shaker, the room's damage multiplier, the player character
// and the enemies near a unit (every radius asked is recorded).

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include <vector>

namespace quarnis::test {

class FakeGameLevelManager : public IGameLevelManager {
public:
    FakeGameLevelManager() { RegisterService<IGameLevelManager>(this); }
    ~FakeGameLevelManager() override { UnregisterService<IGameLevelManager>(this); }
    FakeGameLevelManager(const FakeGameLevelManager&) = delete;
    FakeGameLevelManager& operator=(const FakeGameLevelManager&) = delete;

    engine::CameraShake* shaker = nullptr;
    float damageMultiplier = 1.0f;
    float healthMultiplier = 1.0f;
    APlayer* player = nullptr;
    std::vector<DamagableUnit*> enemiesNear;
    std::vector<float> radiiAsked;
    platform::signals::Signal<> levelCleared;
    platform::signals::Signal<> startGamePlay;
    platform::signals::Signal<> runStarted;
    EnemySignal enemyAwaken, enemyStarted, enemyPreparedToDie, enemyReadyToLoot, enemyDied;
    platform::signals::Signal<Enemy*, DamageInfo> enemyTookDamage;

    engine::CameraShake* CameraShaker() override { return shaker; }
    platform::signals::Signal<>& LevelCleared() override { return levelCleared; }
    platform::signals::Signal<>& StartGamePlay() override { return startGamePlay; }
    platform::signals::Signal<>& RunStarted() override { return runStarted; }
    float GetCurrentDmgMultiplier() override { return damageMultiplier; }
    float GetCurrentHpMultiplier() override { return healthMultiplier; }
    APlayer* Player() override { return player; }
    EnemySignal& EnemyAwaken() override { return enemyAwaken; }
    EnemySignal& EnemyStarted() override { return enemyStarted; }
    platform::signals::Signal<Enemy*, DamageInfo>& EnemyTookDamage() override { return enemyTookDamage; }
    EnemySignal& EnemyPreparedToDie() override { return enemyPreparedToDie; }
    EnemySignal& EnemyReadyToLoot() override { return enemyReadyToLoot; }
    EnemySignal& EnemyDied() override { return enemyDied; }
    std::vector<DamagableUnit*> FindEnemiesByThresholdDistance(const Unit*, float distance) override {
        radiiAsked.push_back(distance);
        return enemiesNear;
    }

    // The spawners' questions.
    float unitSpawnOffset = 5.0f;
    std::vector<UnitType> spawnOffsetsAsked;
    Unit* playerTemplate = nullptr;
    engine::SceneObject* spawnEffectTemplate = nullptr;
    float GetUnitSpawnOffset(UnitType type) override {
        spawnOffsetsAsked.push_back(type);
        return unitSpawnOffset;
    }
    Unit* PlayerTemplate() override { return playerTemplate; }
    engine::SceneObject* EnemySpawnEffectTemplate() override { return spawnEffectTemplate; }

    // The component that runs the units' delayed calls.
    engine::ScriptBehaviour* levelSelector = nullptr;
    engine::ScriptBehaviour* LevelSelector() override { return levelSelector; }

    // The wave rooms' questions.
    platform::signals::Signal<> levelUnloaded;
    platform::signals::Signal<RunResultType> runFinished;
    LevelMode* levelMode = nullptr;
    platform::signals::Signal<>& LevelUnloaded() override { return levelUnloaded; }
    platform::signals::Signal<RunResultType>& RunFinished() override { return runFinished; }
    LevelMode* CurrentLevelMode() override { return levelMode; }

    // The run screen's questions; every finish asked is recorded.
    platform::signals::Signal<> levelLoadStarted;
    platform::signals::Signal<const RoomInfo*> levelPrepared;
    std::vector<RunResultType> finishes;
    GameViewController* gameView = nullptr;
    std::vector<Enemy*> currentEnemies;
    platform::signals::Signal<>& LevelLoadStarted() override { return levelLoadStarted; }
    platform::signals::Signal<const RoomInfo*>& LevelPrepared() override { return levelPrepared; }
    void FinishRun(RunResultType result) override { finishes.push_back(result); }
    GameViewController* GameView() override { return gameView; }
    void SetGameView(GameViewController* view) override { gameView = view; }
    std::vector<Enemy*> CurrentEnemies() override { return currentEnemies; }
};

} // namespace quarnis::test
