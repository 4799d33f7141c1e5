#pragma once
// A run service for combat tests: registers itself under IGameLevelManager while alive and answers
// with what a test gives it: the camera shaker, the room's damage multiplier, the player character
// and the enemies near a unit (every radius asked is recorded).

#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <string>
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

    // The player character's questions. The nearest enemy follows the run service's rule over
    // `enemies`, an enemy in `unseen` counting as hidden from the character.
    Joystick* joystick = nullptr;
    bool levelPlaying = true;
    std::vector<Enemy*> enemies;
    std::vector<Enemy*> unseen;
    platform::signals::Signal<> playerDied, playerLevelUp, levelPrepared;
    platform::signals::Signal<DamageInfo> playerTookDamage;
    engine::Transform* levelExit = nullptr;
    float startGameDelay = 1.0f;
    float timeBetweenShots = 0.5f;
    float fullHitInvulnerability = 1.0f;
    bool disableExperienceGain = false;
    bool lootCameraRunning = false;
    int levelCount = 9;
    std::string worldSaveId = "World1";
    int projectileRemovals = 0;
    int completionTests = 0;
    int tutorialDeaths = 0;
    std::vector<RunResultType> finishedRuns;
    std::vector<APlayer*> playersSet;

    void SetPlayer(APlayer* value) override {
        player = value;
        playersSet.push_back(value);
    }
    Joystick* PlayersJoystick() override { return joystick; }
    bool IsLevelPlaying() override { return levelPlaying; }
    Enemy* FindClosestPreferablyVisibleEnemyToPlayer() override {
        if (player == nullptr) return nullptr;
        const engine::Vector3 from = player->GetTransform()->Position();
        Enemy* bestSeen = nullptr;
        Enemy* bestAny = nullptr;
        float seenDistance = 0.0f, anyDistance = 0.0f;
        for (Enemy* enemy : enemies) {
            if (enemy == nullptr || !enemy->Ready() || enemy->IsDead() || !enemy->CanBeTargeted()) continue;
            const float d = (enemy->GetTransform()->Position() - from).SqrMagnitude();
            const bool seen = std::find(unseen.begin(), unseen.end(), enemy) == unseen.end();
            if (seen && (bestSeen == nullptr || d < seenDistance)) {
                bestSeen = enemy;
                seenDistance = d;
            }
            if (bestAny == nullptr || d < anyDistance) {
                bestAny = enemy;
                anyDistance = d;
            }
        }
        return bestSeen != nullptr ? bestSeen : bestAny;
    }
    platform::signals::Signal<>& PlayerDied() override { return playerDied; }
    platform::signals::Signal<DamageInfo>& PlayerTookDamage() override { return playerTookDamage; }
    platform::signals::Signal<>& PlayerLevelUp() override { return playerLevelUp; }
    platform::signals::Signal<>& LevelPrepared() override { return levelPrepared; }
    engine::Transform* CurrentLevelExit() override { return levelExit; }
    float StartGameDelay() override { return startGameDelay; }
    float TimeBetweenShots() override { return timeBetweenShots; }
    float PlayerInvincibilityTimeWhenHitOneHundredPercent() override { return fullHitInvulnerability; }
    bool DisableExperienceGain() override { return disableExperienceGain; }
    void RemoveAllProjectiles() override { ++projectileRemovals; }
    void TryIfLevelCompleted() override { ++completionTests; }
    void FinishRun(RunResultType result) override { finishedRuns.push_back(result); }
    void DeathInTutorial() override { ++tutorialDeaths; }
    int LevelCount() override { return levelCount; }
    std::string CurrentWorldSaveId() override { return worldSaveId; }
    bool IsLootCameraRunning() override { return lootCameraRunning; }
};

} // namespace quarnis::test
