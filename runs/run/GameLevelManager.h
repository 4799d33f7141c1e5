#pragma once
// The run service: starts the classic, daily-task and tutorial runs and finishes them with a result,
// owns the run's signals, holds the room's level mode, exit blockers, bullet managers and player
// character, answers the enemy queries of aiming and holds writes back until a room or the run ends.

#include "runs/levels/LevelExit.h"
#include "runs/records/GameLevelManagerRecord.h"
#include "runs/ui/GameViewController.h"

#include "combat/attack/BulletManager.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Unit.h"

#include "services/records/IEndOfLevelQueue.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/savedata/GameModeType.h"
#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class IAfterRunInterstitial;
class IDamageble;
class IDailyTask;
class TalentDefinition;
class IGameBundle;
class RunDataManager;
class GameModeManager;
struct AfterLevelContext;

class GameLevelManager : public ALoadableServiceManagerAs<GameLevelManager, IGameLevelManager>,
                         public GameLevelManagerRecord,
                         public IEndOfLevelQueue {
public:
    using Action = base::runtime::Delegate<void()>;

    static constexpr float LEVEL_UP_EXPERIENCE_THRESHOLD_MULTIPLIER = 1.1f;
    static constexpr float PERSPECTIVE_ROTATION = 30.0f;
    // The longest line-of-sight ray.
    static constexpr float MaxSightDistance = 5000.0f;
    // Game seconds between a finished run's window and the change to the menu screen.
    static constexpr float MenuScreenDelay = 0.3f;
    static constexpr const char* DungeonScreen = "DungeonScreen";
    static constexpr const char* PlayerGlobalVariable = "Player";

    GameLevelManager();

    // Authored data.
    engine::Ref<engine::SceneObject> luckyWheelTemplate, reinforcementTemplate, skillChooseTemplate, sacrificeTemplate;
    engine::Ref<BulletManager> bulletManager;
    engine::Ref<Unit> playerTemplate;
    engine::Ref<engine::SceneObject> enemySpawnEffectTemplate;
    engine::LayerMask wallMask;
    engine::LayerMask blockTargetingMask;
    float defaultPlayerTimeBetweenShots = 0.5f;
    float startGameDelay = 1.0f;
    float playerLevelUpThresholdExperience = 1065.0f;
    float enemyHealthDropChance = 15.0f;
    float expRequiredPerLevel = 17000.0f;
    float dynamicUnitWorldHeight = 5.0f;
    float staticUnitWorldHeight = 2.0f;
    float sacrificeHealthMultiplierCost = 0.2f;
    float playerInvincibilityTimeWhenHitOneHundredPercent = 1.0f;

    // Run control.
    void StartNormalRun(bool resumeRun);
    void StartEventRun(const std::shared_ptr<IGameBundle>& gameBundle);
    void StartTutorial();
    void LoadPreSavePoint();
    // StartEventRun on the task's new bundle; the task then counts the start, also when it was refused.
    void StartDailyTask(const std::shared_ptr<IDailyTask>& dailyTask);
    void FinishRun(RunResultType result) override;
    void DeathInTutorial() override;
    bool IsRunPlaying() const { return _isRunPlaying; }
    // The after-run interstitial asked when a classic run finishes: the registered one, none without.
    IAfterRunInterstitial* AfterRunInterestController() const;
    // Fades the UI hub's room-loading overlay in and ends when the fade has ended (at once without one).
    static engine::Routine FadeInLoadingOverlay();

    // Room and level mode.
    void SetLevelMode(std::shared_ptr<LevelMode> mode) override;
    LevelMode* CurrentLevelMode() override { return _levelMode.get(); }
    // Without a level mode: 1, with one warning per run.
    float GetCurrentDmgMultiplier() override;
    float GetCurrentHpMultiplier() override;
    void TryIfLevelCompleted() override;
    void AddExitBlocker(IExitBlocker* blocker) override { _exitBlockers.push_back(blocker); }
    void RemoveExitBlocker(IExitBlocker* blocker) override;
    const std::vector<IExitBlocker*>& ExitBlockers() const { return _exitBlockers; }
    float GetUnitSpawnOffset(UnitType type) override;
    int GetCurrentStageNumberByAll() const;
    // The room share of the level mode's placed enemies' lost health, 0..99.
    int CurrentRoomShare() const;
    bool IsLevelReadyToComplete() const;
    // The run's completion so far while a room is loaded; 0 without one or when the flow cannot tell.
    int CurrentCompletionPercentage() const;
    // The flow's completion at that room and room share; 0 without a flow or a room, or on a flow error.
    int CompletionPercentage(int stage, int stageShare) const;

    // Deferred actions: one call per distinct action at the end of the frame in which the room, or the
    // run, stops playing (the frame of the request when it is not playing).
    void DoOnEndOfLevel(const Action& action) override;
    void DoOnEndOfRun(const Action& action);
    // Runs the queued end-of-level actions now (an action queued while they run waits).
    void RunEndOfLevelActions() { RunActions(_endOfLevelActions); }
    std::size_t EndOfLevelActionCount() const { return _endOfLevelActions.size(); }
    std::size_t EndOfRunActionCount() const { return _endOfRunActions.size(); }

    // Enemy queries over the current enemies; eligible: ready, not dead, targetable.
    const std::vector<Enemy*>& CurrentEnemies() override;
    Enemy* FindClosestPreferablyVisibleEnemyToPlayer() override;
    Enemy* FindClosestEnemy(engine::Vector3 position, const std::vector<IDamageble*>& ignoreEnemies) override;
    std::vector<DamagableUnit*> FindEnemiesByThresholdDistance(const Unit* target, float distance) override;
    bool IsVisibleByPlayer(const engine::SceneObject* target) const;
    bool IsVisibleByCamera(const engine::SceneObject* target);
    bool IsEnemyVisibleFromPoint(engine::Vector3 origin, engine::Vector3 target) const;

    // Bullet managers: a freed one is reused before a copy of the template is made.
    BulletManager* CreateUnitBulletManager(Unit* owner,
                                           const std::vector<std::shared_ptr<HitModifier>>* modifiers) override;
    const std::vector<BulletManager*>& BulletManagers() const { return _bulletManagers; }
    // Lists of the run's state that stay empty: nothing fills or reads them.
    std::vector<Enemy*> PreparingEnemies;
    std::vector<Enemy*> PreparedEnemies;
    void DestroyProjectiles();
    void RemoveAllProjectiles() override { DestroyProjectiles(); }

    // Signals.
    base::signals::Signal<>& RunStarted() override { return _runStarted; }
    base::signals::Signal<RunResultType>& RunFinished() override { return _runFinished; }
    base::signals::Signal<bool>& RunPlayingChanged() { return _runPlayingChanged; }
    base::signals::Signal<>& LevelLoadStarted() override { return _levelLoadStarted; }
    base::signals::Signal<>& UnitsSpawned() override { return _unitsSpawned; }
    base::signals::Signal<const RoomInfo*>& LevelPrepared() override { return _levelPrepared; }
    base::signals::Signal<>& LevelLoadCompleted() override { return _levelLoadCompleted; }
    base::signals::Signal<>& StartGamePlay() override { return _startGamePlay; }
    base::signals::Signal<>& LevelCleared() override { return _levelCleared; }
    base::signals::Signal<>& LevelCompleted() { return _levelCompleted; }
    base::signals::Signal<bool>& LevelExitReached() { return _levelExitReached; }
    base::signals::Signal<>& LevelUnloaded() override { return _levelUnloaded; }
    base::signals::Signal<>& PlayerDied() override { return _playerDied; }
    base::signals::Signal<>& PlayerLevelUp() override { return _playerLevelUp; }
    base::signals::Signal<DamageInfo>& PlayerTookDamage() override { return _playerTookDamage; }
    EnemySignal& EnemyAwaken() override { return _enemyAwaken; }
    EnemySignal& EnemyStarted() override { return _enemyStarted; }
    base::signals::Signal<Enemy*, DamageInfo>& EnemyTookDamage() override { return _enemyTookDamage; }
    EnemySignal& EnemyPreparedToDie() override { return _enemyPreparedToDie; }
    EnemySignal& EnemyReadyToLoot() override { return _enemyReadyToLoot; }
    EnemySignal& EnemyDied() override { return _enemyDied; }
    base::signals::Signal<>& TestRunInterrupted() { return _testRunInterrupted; }

    // State and what is read through the run screen's view.
    bool IsLevelPlaying() override { return _isLevelPlaying; }
    bool DisableExperienceGain() override { return _disableExperienceGain; }
    APlayer* Player() override { return _player.Get(); }
    void SetPlayer(APlayer* player) override;
    GameViewController* GameView() override { return _gameView.Get(); }
    void SetGameView(GameViewController* view) override;
    LevelExit* CurrentLevelExit() override { return _currentLevelExit.Get(); }
    void SetCurrentLevelExit(LevelExit* exit) override;
    engine::Transform* CurrentLevelExitTransform() override;
    engine::Transform* EnemyRoot() override { return _enemyRoot.Get(); }
    void SetEnemyRoot(engine::Transform* root) override;
    engine::Camera* LevelCamera() override;
    engine::CameraShake* CameraShaker() override;
    Joystick* PlayersJoystick() override;
    engine::ScriptBehaviour* LevelSelector() override;
    Unit* PlayerTemplate() override { return playerTemplate.Get(); }
    engine::SceneObject* EnemySpawnEffectTemplate() override { return enemySpawnEffectTemplate.Get(); }
    engine::SceneObject* LuckyWheelTemplate() override { return luckyWheelTemplate.Get(); }
    engine::SceneObject* ReinforcementTemplate() override { return reinforcementTemplate.Get(); }
    engine::SceneObject* SkillChooseTemplate() override { return skillChooseTemplate.Get(); }
    engine::SceneObject* SacrificeTemplate() override { return sacrificeTemplate.Get(); }
    engine::LayerMask WallMask() override { return wallMask; }
    float StartGameDelay() override { return startGameDelay; }
    float TimeBetweenShots() override { return defaultPlayerTimeBetweenShots; }
    float PlayerInvincibilityTimeWhenHitOneHundredPercent() override {
        return playerInvincibilityTimeWhenHitOneHundredPercent;
    }
    int LevelCount() override;
    std::string CurrentWorldSaveId() override;
    // The loot service's camera push-back; false without the service.
    bool IsLootCameraRunning() override;
    float SacrificeHealthMultiplierCost() override { return sacrificeHealthMultiplierCost; }

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManagerAs<GameLevelManager, IGameLevelManager>::Fields(v);
        v("luckyWheelTemplate", luckyWheelTemplate);
        v("reinforcementTemplate", reinforcementTemplate);
        v("skillChooseTemplate", skillChooseTemplate);
        v("sacrificeTemplate", sacrificeTemplate);
        v("defaultPlayerProjectile", defaultPlayerProjectile);
        v("defaultEnemyProjectile", defaultEnemyProjectile);
        v("bulletManager", bulletManager);
        v("playerTemplate", playerTemplate);
        v("enemySpawnEffectTemplate", enemySpawnEffectTemplate);
        v("wallMask", wallMask);
        v("blockTargetingMask", blockTargetingMask);
        v("defaultPlayerTimeBetweenShots", defaultPlayerTimeBetweenShots);
        v("startGameDelay", startGameDelay);
        v("playerLevelUpThresholdExperience", playerLevelUpThresholdExperience);
        v("enemyHealthDropChance", enemyHealthDropChance);
        v("expRequiredPerLevel", expRequiredPerLevel);
        v("dynamicUnitWorldHeight", dynamicUnitWorldHeight);
        v("staticUnitWorldHeight", staticUnitWorldHeight);
        v("sacrificeHealthMultiplierCost", sacrificeHealthMultiplierCost);
        v("playerInvincibilityTimeWhenHitOneHundredPercent", playerInvincibilityTimeWhenHitOneHundredPercent);
        v("doubledCurrencies", doubledCurrencies);
        v("doubledRarities", doubledRarities);
        v("remoteDoubledCurrencies", remoteDoubledCurrencies);
        v("remoteDoubledRarities", remoteDoubledRarities);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    using ActionList = std::vector<Action>;

    void PrepareRun();
    // The screen change of a start or finish; a change asked while another runs is made once it ends.
    void ChangeScreen(const std::string& screen);
    engine::Routine ChangeScreenWhenFree(std::string screen);
    void StartFirstRoom();
    // Logs what a start lacks (the run screen view, the worlds service, a level flow, the run data) and
    // ends the run with Error; false when the start can go on.
    bool CannotStart();
    void FinishRunInternal(const AfterLevelContext& context);
    // What a fresh classic run and a finished run report: the chest drop, the analytics events and the
    // after-run advert.
    void OnFreshClassicRun();
    void ReportFinishedRun(const AfterLevelContext& context, GameModeType mode);
    engine::Routine ChangeScreenAfter(std::string screen, float seconds);
    engine::Routine ReloadTutorialRoom();
    void ClearRoom();
    void StopCompletionRoutine();
    engine::Routine CompletionRoutine();
    engine::Routine DelayBeforePlay();
    engine::Routine WaitForEndOf(ActionList* list, bool run);
    void Queue(ActionList& list, engine::RoutineHandle& waiting, bool run, const Action& action);
    void RunActions(ActionList& list);
    bool IsEligible(const Enemy* enemy) const;
    void WarnMissingLevelMode();

    // Own listeners, added when the service loads and removed when it is destroyed.
    void ListenToOwnSignals(bool add);
    void OnEnemyAwaken(Enemy* enemy);
    void OnEnemyDied(Enemy*) { TryIfLevelCompleted(); }
    void OnLevelPrepared(const RoomInfo*) { StopCompletionRoutine(); }
    void OnLevelLoadCompleted();
    void OnLevelUnloaded();
    void OnLevelNotPlaying() { _isLevelPlaying = false; }
    void OnPlayerDied();
    void OnRunStarted();
    void OnRunFinished(RunResultType);
    // Leaving the room through its exit.
    void OnLevelExitReached(bool loadNewRoom);
    engine::Routine NextRoomRoutine();

    RunDataManager* RunData() const;
    GameModeManager* Worlds() const;

    base::signals::Signal<> _runStarted;
    base::signals::Signal<RunResultType> _runFinished;
    base::signals::Signal<bool> _runPlayingChanged;
    base::signals::Signal<> _levelLoadStarted, _unitsSpawned;
    base::signals::Signal<const RoomInfo*> _levelPrepared;
    base::signals::Signal<> _levelLoadCompleted, _startGamePlay, _levelCleared, _levelCompleted;
    base::signals::Signal<bool> _levelExitReached;
    base::signals::Signal<> _levelUnloaded, _playerDied, _playerLevelUp;
    base::signals::Signal<DamageInfo> _playerTookDamage;
    EnemySignal _enemyAwaken, _enemyStarted;
    base::signals::Signal<Enemy*, DamageInfo> _enemyTookDamage;
    EnemySignal _enemyPreparedToDie, _enemyReadyToLoot, _enemyDied;
    base::signals::Signal<> _testRunInterrupted;

    bool _isLevelPlaying = false;
    bool _isRunPlaying = false;
    bool _disableExperienceGain = false;
    bool _warnedMissingLevelMode = false;
    engine::Ref<GameViewController> _gameView;
    engine::Ref<LevelExit> _currentLevelExit;
    std::shared_ptr<LevelMode> _levelMode;
    std::vector<BulletManager*> _bulletManagers;
    engine::Ref<engine::Transform> _enemyRoot;
    engine::Ref<APlayer> _player;
    std::vector<IExitBlocker*> _exitBlockers;
    std::vector<Enemy*> _currentEnemies;
    engine::RoutineHandle _completionRoutine;
    engine::RoutineHandle _nextRoomRoutine;
    engine::RoutineHandle _endOfLevelWait, _endOfRunWait, _screenWait;
    std::optional<std::string> _pendingScreen;
    ActionList _endOfLevelActions, _endOfRunActions, _runningActions;

public:
    // The doubled rewards: authored, replaced from remote configuration once it is fetched. The item
    // rarities are named by their save ids (the rarity definitions are the equipment's).
    std::vector<std::shared_ptr<CurrencyDefinitionInt>> doubledCurrencies;
    std::vector<std::string> doubledRarities;
    RemoteConfigValueUpdater remoteDoubledCurrencies, remoteDoubledRarities;
    const std::vector<std::shared_ptr<CurrencyDefinitionInt>>& DoubledCurrencies() const { return doubledCurrencies; }
    const std::vector<std::string>& DoubledRarities() const { return doubledRarities; }

private:
    // A remote list that resolves and is not JSON null replaces the authored one.
    void ResolveRemoteDoubledLists();
    // The talents of level 1 or more that the run reports list; none without the talent service.
    std::vector<std::shared_ptr<TalentDefinition>> LeveledTalents() const;
};

} // namespace quarnis
