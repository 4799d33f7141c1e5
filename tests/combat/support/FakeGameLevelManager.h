/*
 * Puts the level service's answers into public fields: a test writes a field and the matching
 * override hands it back, while most commands only bump a counter or extend a list. Signals are
 * returned by reference, so listeners attach to the same objects a test dispatches. The searches
 * for the nearest enemy and the making of bullet managers carry logic of their own. Scene objects
 * and units are held as raw pointers that the fake does not own; level modes are the exception and
 * are kept alive here.
 */
#pragma once
// A run service for combat tests: registers itself under IGameLevelManager while alive and answers
// with what a test gives it: the camera shaker, the room's damage multiplier, the player character
// and the enemies near a unit (every radius asked is recorded).

#include "combat/attack/BulletManager.h"
#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

class FakeGameLevelManager : public IGameLevelManager {
public:
    // Registration lasts exactly as long as the object, so the fake has to exist before code under
    // test looks the service up.
    FakeGameLevelManager() { RegisterService<IGameLevelManager>(this); }
    ~FakeGameLevelManager() override { UnregisterService<IGameLevelManager>(this); }
    // Copying is barred because the registration is tied to this object's address: a copy would
    // never be registered, yet its destructor would unregister the interface with a pointer of its
    // own.
    FakeGameLevelManager(const FakeGameLevelManager&) = delete;
    FakeGameLevelManager& operator=(const FakeGameLevelManager&) = delete;

    engine::CameraShake* shaker = nullptr;
    float damageMultiplier = 1.0f;
    float healthMultiplier = 1.0f;
    APlayer* player = nullptr;
    std::vector<DamagableUnit*> enemiesNear;
    std::vector<float> radiiAsked;
    // The fake dispatches none of its signals itself. Whoever drives the scene, be it a test or
    // the units, has to dispatch them, or listeners hear nothing.
    base::signals::Signal<> levelCleared;
    base::signals::Signal<> startGamePlay;
    base::signals::Signal<> runStarted;
    EnemySignal enemyAwaken, enemyStarted, enemyPreparedToDie, enemyReadyToLoot, enemyDied;
    base::signals::Signal<Enemy*, DamageInfo> enemyTookDamage;

    engine::CameraShake* CameraShaker() override { return shaker; }
    base::signals::Signal<>& LevelCleared() override { return levelCleared; }
    base::signals::Signal<>& StartGamePlay() override { return startGamePlay; }
    base::signals::Signal<>& RunStarted() override { return runStarted; }
    float GetCurrentDmgMultiplier() override { return damageMultiplier; }
    float GetCurrentHpMultiplier() override { return healthMultiplier; }
    APlayer* Player() override { return player; }
    EnemySignal& EnemyAwaken() override { return enemyAwaken; }
    EnemySignal& EnemyStarted() override { return enemyStarted; }
    base::signals::Signal<Enemy*, DamageInfo>& EnemyTookDamage() override { return enemyTookDamage; }
    EnemySignal& EnemyPreparedToDie() override { return enemyPreparedToDie; }
    EnemySignal& EnemyReadyToLoot() override { return enemyReadyToLoot; }
    EnemySignal& EnemyDied() override { return enemyDied; }
    // Neither the unit nor the distance filters the answer. With three units in enemiesNear, a
    // query for 1.0 and one for 50.0 both return all three, as a copy, and leave 1.0 and 50.0 in
    // radiiAsked.
    std::vector<DamagableUnit*> FindEnemiesByThresholdDistance(const Unit*, float distance) override {
        radiiAsked.push_back(distance);
        return enemiesNear;
    }

    // The spawners' questions.
    float unitSpawnOffset = 5.0f;
    std::vector<UnitType> spawnOffsetsAsked;
    Unit* playerTemplate = nullptr;
    engine::SceneObject* spawnEffectTemplate = nullptr;
    // One offset serves all unit types; the type is only recorded, which lets a test check which
    // kinds were asked for and in what order.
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
    base::signals::Signal<> levelUnloaded;
    base::signals::Signal<RunResultType> runFinished;
    // Points at the mode last given to SetLevelMode, or at one a test assigns directly, which then
    // has to be kept alive by the test.
    LevelMode* levelMode = nullptr;
    base::signals::Signal<>& LevelUnloaded() override { return levelUnloaded; }
    base::signals::Signal<RunResultType>& RunFinished() override { return runFinished; }
    LevelMode* CurrentLevelMode() override { return levelMode; }

    // The room loading's questions: the level modes set (the last is current), the enemy root, the
    // exit, the camera and every run result asked for.
    base::signals::Signal<> levelLoadStarted, unitsSpawned, levelLoadCompleted;
    base::signals::Signal<const RoomInfo*> levelPrepared;
    std::vector<std::shared_ptr<LevelMode>> levelModes;
    // Separate from `enemies` below, which the nearest-enemy searches read. An enemy meant to be
    // seen by both kinds of question must be put into both lists and taken out of both.
    std::vector<Enemy*> currentEnemies;
    engine::Transform* enemyRoot = nullptr;
    LevelExit* currentLevelExit = nullptr;
    engine::Camera* levelCamera = nullptr;
    std::vector<RunResultType> finishedRuns;
    base::signals::Signal<>& LevelLoadStarted() override { return levelLoadStarted; }
    base::signals::Signal<>& UnitsSpawned() override { return unitsSpawned; }
    base::signals::Signal<const RoomInfo*>& LevelPrepared() override { return levelPrepared; }
    base::signals::Signal<>& LevelLoadCompleted() override { return levelLoadCompleted; }
    // The raw pointer is taken before the move, since `mode` is empty afterwards. Replaced modes
    // stay in levelModes, so a LevelMode pointer handed out earlier remains valid for the life of
    // the fake. A null mode makes the current one null and is appended all the same.
    void SetLevelMode(std::shared_ptr<LevelMode> mode) override {
        levelMode = mode.get();
        levelModes.push_back(std::move(mode));
    }
    const std::vector<Enemy*>& CurrentEnemies() override { return currentEnemies; }
    engine::Transform* EnemyRoot() override { return enemyRoot; }
    void SetEnemyRoot(engine::Transform* root) override { enemyRoot = root; }
    LevelExit* CurrentLevelExit() override { return currentLevelExit; }
    void SetCurrentLevelExit(LevelExit* exit) override { currentLevelExit = exit; }
    engine::Camera* LevelCamera() override { return levelCamera; }
    engine::SceneObject* luckyWheelTemplate = nullptr;
    engine::SceneObject* reinforcementTemplate = nullptr;
    engine::SceneObject* skillChooseTemplate = nullptr;
    engine::SceneObject* sacrificeTemplate = nullptr;
    engine::SceneObject* LuckyWheelTemplate() override { return luckyWheelTemplate; }
    engine::SceneObject* ReinforcementTemplate() override { return reinforcementTemplate; }
    engine::SceneObject* SkillChooseTemplate() override { return skillChooseTemplate; }
    engine::SceneObject* SacrificeTemplate() override { return sacrificeTemplate; }
    // Recording is all that happens: runFinished is not dispatched, so a test that needs its
    // listeners to run dispatches it separately.
    void FinishRun(RunResultType result) override { finishedRuns.push_back(result); }

    // What projectiles and weapons ask: each manager asked for is a new one, with the default
    // modifiers' masks given here; null while noBulletManagers holds.
    engine::LayerMask wallMask;
    engine::LayerMask playerModifierMask;
    engine::LayerMask enemyModifierMask;
    bool noBulletManagers = false;
    std::vector<BulletManager*> bulletManagers;
    engine::LayerMask WallMask() override { return wallMask; }
    // Both masks are set before Initialize, so the default modifiers are complete by the time it
    // gets the owner and the extra modifiers. The manager lives on a scene object of its own;
    // bulletManagers lists the managers in order of creation and does not own them.
    BulletManager* CreateUnitBulletManager(Unit* owner,
                                           const std::vector<std::shared_ptr<HitModifier>>* modifiers) override {
        if (noBulletManagers) return nullptr;
        auto* manager = engine::SceneObject::Create("BulletManager")->AddComponent<BulletManager>();
        manager->playerBulletModifier.SetMask(playerModifierMask);
        manager->enemyBulletModifier.SetMask(enemyModifierMask);
        manager->Initialize(owner, modifiers);
        bulletManagers.push_back(manager);
        return manager;
    }

    // The run screen's view.
    GameViewController* gameView = nullptr;
    GameViewController* GameView() override { return gameView; }
    void SetGameView(GameViewController* view) override { gameView = view; }

    // The player character's questions. The nearest enemy follows the run service's rule over
    // `enemies`, an enemy in `unseen` counting as hidden from the character.
    Joystick* joystick = nullptr;
    bool levelPlaying = true;
    std::vector<Enemy*> enemies;
    // The two searches treat this list differently: the player's search falls back to an unseen
    // enemy when no seen one qualifies, while FindClosestEnemy leaves unseen enemies out
    // altogether.
    std::vector<Enemy*> unseen;
    base::signals::Signal<> playerDied, playerLevelUp;
    base::signals::Signal<DamageInfo> playerTookDamage;
    // Independent of currentLevelExit above: a test that needs both the exit and its transform
    // sets both fields.
    engine::Transform* levelExit = nullptr;
    float startGameDelay = 1.0f;
    float timeBetweenShots = 0.5f;
    float fullHitInvulnerability = 1.0f;
    bool disableExperienceGain = false;
    bool lootCameraRunning = false;
    int levelCount = 9;
    std::string worldSaveId = "World1";
    // The calls behind these counters do nothing else. RemoveAllProjectiles leaves live
    // projectiles in place, and TryIfLevelCompleted does not dispatch levelCleared.
    int projectileRemovals = 0;
    int completionTests = 0;
    int tutorialDeaths = 0;
    std::vector<APlayer*> playersSet;

    // Nulls and repeats are recorded too. Assigning `player` directly leaves playersSet untouched,
    // so the list shows only what came through the interface.
    void SetPlayer(APlayer* value) override {
        player = value;
        playersSet.push_back(value);
    }
    Joystick* PlayersJoystick() override { return joystick; }
    bool IsLevelPlaying() override { return levelPlaying; }
    // A single pass keeps two candidates, the nearest seen enemy and the nearest of all. With an
    // unseen enemy 2 units away (d = 4) and a seen one 5 away (d = 25), the seen one wins; without
    // it, the unseen one is returned. Null means there is no player or no enemy qualifies.
    Enemy* FindClosestPreferablyVisibleEnemyToPlayer() override {
        if (player == nullptr) return nullptr;
        const engine::Vector3 from = player->GetTransform()->Position();
        Enemy* bestSeen = nullptr;
        Enemy* bestAny = nullptr;
        // These zeros are not real distances. The null checks on the candidates below keep them
        // from being compared, as no squared distance could be less than 0.
        float seenDistance = 0.0f, anyDistance = 0.0f;
        for (Enemy* enemy : enemies) {
            // The null test has to come first, since the others call into the enemy.
            if (enemy == nullptr || !enemy->Ready() || enemy->IsDead() || !enemy->CanBeTargeted()) continue;
            // Squared distances sort the same way as distances and need no square root.
            const float d = (enemy->GetTransform()->Position() - from).SqrMagnitude();
            const bool seen = std::find(unseen.begin(), unseen.end(), enemy) == unseen.end();
            // The strict comparison keeps the earlier entry of `enemies` on a tie, which makes the
            // choice repeatable.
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
    base::signals::Signal<>& PlayerDied() override { return playerDied; }
    base::signals::Signal<DamageInfo>& PlayerTookDamage() override { return playerTookDamage; }
    base::signals::Signal<>& PlayerLevelUp() override { return playerLevelUp; }
    engine::Transform* CurrentLevelExitTransform() override { return levelExit; }
    float StartGameDelay() override { return startGameDelay; }
    float TimeBetweenShots() override { return timeBetweenShots; }
    float PlayerInvincibilityTimeWhenHitOneHundredPercent() override { return fullHitInvulnerability; }
    bool DisableExperienceGain() override { return disableExperienceGain; }
    void RemoveAllProjectiles() override { ++projectileRemovals; }
    void TryIfLevelCompleted() override { ++completionTests; }
    void DeathInTutorial() override { ++tutorialDeaths; }
    int LevelCount() override { return levelCount; }
    std::string CurrentWorldSaveId() override { return worldSaveId; }
    bool IsLootCameraRunning() override { return lootCameraRunning; }

    std::vector<IExitBlocker*> exitBlockers;
    void AddExitBlocker(IExitBlocker* blocker) override { exitBlockers.push_back(blocker); }
    // Takes out the first match only, so a blocker added twice must be removed twice. An unknown
    // blocker is ignored.
    void RemoveExitBlocker(IExitBlocker* blocker) override {
        auto it = std::find(exitBlockers.begin(), exitBlockers.end(), blocker);
        if (it != exitBlockers.end()) {
            exitBlockers.erase(it);
        }
    }

    // The ricochet's question, by the run service's rule over `enemies`; an enemy in `unseen` is
    // hidden from every position. Every position asked is recorded, unless a benchmark turns the
    // record off so that its steady frames keep no growing list.
    bool recordClosestEnemyQueries = true;
    std::vector<engine::Vector3> closestEnemyPositions;
    // Skips unsuitable, hidden and ignored enemies, then keeps the nearest of the rest. With an
    // ignored enemy at distance 1, an unseen one at 3 and a plain one at 4, the answer is the one
    // at 4; were it absent, the answer would be null.
    Enemy* FindClosestEnemy(engine::Vector3 position, const std::vector<IDamageble*>& ignore) override {
        if (recordClosestEnemyQueries) closestEnemyPositions.push_back(position);
        Enemy* best = nullptr;
        float bestDistance = 0.0f;
        for (Enemy* enemy : enemies) {
            if (enemy == nullptr || !enemy->Ready() || enemy->IsDead() || !enemy->CanBeTargeted()) continue;
            if (std::find(unseen.begin(), unseen.end(), enemy) != unseen.end()) continue;
            // The cast makes this a comparison between IDamageble pointers, the type the ignore
            // list holds; a base's address can differ from that of the whole Enemy.
            if (std::find(ignore.begin(), ignore.end(), static_cast<IDamageble*>(enemy)) != ignore.end()) continue;
            const float d = (enemy->GetTransform()->Position() - position).SqrMagnitude();
            if (best == nullptr || d < bestDistance) {
                best = enemy;
                bestDistance = d;
            }
        }
        return best;
    }

    float sacrificeHealthMultiplierCost = 0.2f;
    float SacrificeHealthMultiplierCost() override { return sacrificeHealthMultiplierCost; }
};

} // namespace quarnis::test
