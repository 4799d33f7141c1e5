/*
 * Drives a run from its start to its report. A start method picks the world or bundle, checks that
 * a room can be loaded, resets the run's state and asks the selector for the first room. From
 * there the service's own signals carry the run: their listeners track play state, pay out room
 * rewards and lead from one room to the next. FinishRun ends it in two stages: it opens the result
 * window, and once that closes FinishRunInternal dispatches the end and sends the report. The
 * enemy queries, bullet managers and queued actions work on the current room.
 */
#include "runs/run/GameLevelManager.h"

#include "runs/levels/IDailyTask.h"
#include "runs/levels/IDailyTaskBundle.h"
#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelMode.h"
#include "runs/levels/LevelSelector.h"
#include "runs/loot/LootManager.h"
#include "runs/run/AfterLevelContext.h"
#include "runs/run/IAfterRunInterstitial.h"
#include "runs/run/IEquippedItems.h"
#include "runs/run/ILeveledTalents.h"
#include "runs/run/ITimedChests.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillManager.h"
#include "runs/ui/GameViewController.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "combat/attack/BulletManager.h"
#include "combat/records/Pools.h"
#include "combat/units/APlayer.h"
#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/Enemy.h"
#include "combat/units/IExitBlocker.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "services/analytics/EventRunFinished.h"
#include "services/records/EventEventFinished.h"
#include "services/records/EventRunStarted.h"
#include "services/records/IEngagementTimeTracker.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "view/game/GameLayers.h"
#include "view/game/ScreenIDs.h"
#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/IWindowManager.h"

#include "persistence/audio/VolumeManager.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteDataValue.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include "combat/attack/PoolUtils.h"
#include "core/services/AGame.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/templates/Instantiate.h"
#include "platform/behaviour/GlobalVariables.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameLevelManager, "Quarnis.GameLevelManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

namespace {

constexpr const char* kLog = "[GameLevelManager] ";

// A set handle does not prove that its routine still runs, so the scheduler is asked as well.
bool IsRunning(engine::RoutineHandle handle) { return handle && engine::RoutineScheduler::IsRunning(handle); }

// Any mode other than a daily task, None included, leads to the play screen, so a run without run
// data still has a screen to return to.
std::string MenuScreenFor(GameModeType mode) {
    return std::string(mode == GameModeType::DailyTask ? ScreenIDs::EVENTS_SCREEN : ScreenIDs::PLAY_SCREEN);
}

// The window of a finished run: after-event for a daily task, after-level for a classic run.
WindowProvider::Definition FinishWindowFor(GameModeType mode) {
    // The result is null without a window provider and for modes that have no window; FinishRun
    // then finishes the run at once.
    std::shared_ptr<WindowProvider> windows = GlobalData::Get<WindowProvider>();
    if (!windows) return nullptr;
    if (mode == GameModeType::DailyTask) return windows->AfterEvent();
    if (mode == GameModeType::Classic) return windows->AfterLevel();
    return nullptr;
}

} // namespace

GameLevelManager::GameLevelManager() {
    // These capacities are no limits: the lists grow past them, and the reserve just spares the
    // early allocations.
    _endOfLevelActions.reserve(8);
    _endOfRunActions.reserve(8);
    _runningActions.reserve(8);
    _currentEnemies.reserve(32);
    _exitBlockers.reserve(8);
}

// Adds two service types to the base registration, so that callers who know only the record or the
// queue reach this same object. A type added here must also be taken back in UnregisterService, or
// a lookup could still lead to the object after it is gone.
void GameLevelManager::RegisterService() {
    ALoadableServiceManagerAs<GameLevelManager, IGameLevelManager>::RegisterService();
    ABaseServiceOf<GameLevelManager>::RegisterService<GameLevelManagerRecord>();
    ABaseServiceOf<GameLevelManager>::RegisterService<IEndOfLevelQueue>();
}

void GameLevelManager::UnregisterService() {
    ALoadableServiceManagerAs<GameLevelManager, IGameLevelManager>::UnregisterService();
    ABaseServiceOf<GameLevelManager>::UnregisterService<GameLevelManagerRecord>();
    ABaseServiceOf<GameLevelManager>::UnregisterService<IEndOfLevelQueue>();
}

// Has no wait in it, so loading does not depend on the remote values: the authored lists serve
// until an answer replaces them.
engine::Routine GameLevelManager::ServiceLoadingRoutine() {
    ListenToOwnSignals(true);
    ResolveRemoteDoubledLists();
    co_return;
}

namespace {

// Reads the binding's value as T into the field when it resolves and is not JSON null; the field stays
// when the service is gone by then.
template <class T>
void ReplaceFromRemote(const RemoteConfigValueUpdater& binding, engine::Ref<GameLevelManager> owner,
                       T GameLevelManager::*field) {
    binding.UpdateValue(
        [owner, field](const RemoteDataValue& value, RemoteUpdateResolveResult result) {
            GameLevelManager* levels = owner.Get();
            if (levels == nullptr || result != RemoteUpdateResolveResult::Success || value.StringValue() == "null")
                return;
            // Read into a temporary first, so that a value of the wrong shape leaves the field as
            // it was and just logs a warning.
            T typed{};
            if (value.TryGetTypedValue(typed, TypeAllowList{}))
                levels->*field = std::move(typed);
            else
                engine::Log::Warning(std::string(kLog) + "A remote doubled list cannot be read: " + value.StringValue(),
                                     levels);
        },
        true);
}

} // namespace

void GameLevelManager::ResolveRemoteDoubledLists() {
    ReplaceFromRemote(remoteDoubledCurrencies, engine::Ref<GameLevelManager>(this),
                      &GameLevelManager::doubledCurrencies);
    ReplaceFromRemote(remoteDoubledRarities, engine::Ref<GameLevelManager>(this), &GameLevelManager::doubledRarities);
}

void GameLevelManager::OnDestroy() {
    ListenToOwnSignals(false);
    ALoadableServiceManagerAs<GameLevelManager, IGameLevelManager>::OnDestroy();
}

// One list serves both adding and removing, so a signal hooked here is also unhooked in OnDestroy.
// The callbacks are built anew each time and must compare equal for the removal to find them.
void GameLevelManager::ListenToOwnSignals(bool add) {
    const auto hook = [this, add](auto& signal, auto method) {
        using Callback = typename std::remove_reference_t<decltype(signal)>::Callback;
        add ? signal.AddListener(Callback::Bind(this, method)) : signal.RemoveListener(Callback::Bind(this, method));
    };
    // In this order: the room's reward on LevelUnloaded is applied before IsLevelPlaying turns false.
    hook(_enemyAwaken, &GameLevelManager::OnEnemyAwaken);
    hook(_enemyDied, &GameLevelManager::OnEnemyDied);
    hook(_levelPrepared, &GameLevelManager::OnLevelPrepared);
    hook(_levelLoadCompleted, &GameLevelManager::OnLevelLoadCompleted);
    hook(_levelUnloaded, &GameLevelManager::OnLevelUnloaded);
    hook(_playerDied, &GameLevelManager::OnPlayerDied);
    hook(_levelLoadStarted, &GameLevelManager::OnLevelNotPlaying);
    hook(_levelUnloaded, &GameLevelManager::OnLevelNotPlaying);
    hook(_runStarted, &GameLevelManager::OnRunStarted);
    hook(_runFinished, &GameLevelManager::OnRunFinished);
    hook(_levelExitReached, &GameLevelManager::OnLevelExitReached);
}

RunDataManager* GameLevelManager::RunData() const { return Service<RunDataManager>(); }
GameModeManager* GameLevelManager::Worlds() const { return Service<GameModeManager>(); }

// ---- Run control ----

void GameLevelManager::PrepareRun() {
    if (auto* volume = Service<VolumeManager>()) volume->DisableMenuMusic();
    if (auto* skills = Service<SkillManager>()) skills->ClearAll();
    if (auto* attributes = Service<DynamicAttributesManager>()) attributes->RequestAllAttributesRefresh();
    // A completion left over from the run before would otherwise dispatch LevelCompleted into this
    // one.
    StopCompletionRoutine();
    RunDataManager* runData = RunData();
    if (auto* loot = Service<LootManager>()) {
        // The start methods must have set the game mode before they call PrepareRun, since the
        // experience scale is set up for a classic run only.
        if (runData && runData->CurrentGameModeType() == GameModeType::Classic) loot->InitializeExpScaling();
        loot->InitializeDrops();
    }
    if (runData) runData->InitializeNewRun();
    if (Service<Pools>()) {
        PoolUtils::PreparePlayerProjectilePool();
        PoolUtils::PrepareLootItemsPool();
    }
    _exitBlockers.clear();
    // Lets the warning about a missing level mode appear once in each run instead of once in the
    // life of the service.
    _warnedMissingLevelMode = false;
}

// A true result means that the run has already been ended: the first missing piece is logged and
// FinishRun goes back to the menu with an error, so the caller just returns. The mode has to be
// set before this call, because it decides which menu screen that is.
bool GameLevelManager::CannotStart() {
    std::string missing;
    GameModeManager* worlds = Worlds();
    // The order of the checks matters: the flow is asked of the worlds service only once that
    // service is known to exist.
    if (GameView() == nullptr || GameView()->LevelSelector() == nullptr)
        missing = "there is no run screen view with a room selector";
    else if (worlds == nullptr)
        missing = "there is no worlds service";
    else if (worlds->CurrentFlow() == nullptr)
        missing = "the current world '" + CurrentWorldSaveId() + "' has no level flow";
    else if (RunData() == nullptr)
        missing = "there is no run data service";
    if (missing.empty()) return false;
    engine::Log::Error(std::string(kLog) + "A run cannot start: " + missing, this);
    FinishRun(RunResultType::Error);
    return true;
}

// Also used for each following room and for the tutorial's reload: which room comes is up to the
// selector. Without a view or a selector nothing is loaded.
void GameLevelManager::StartFirstRoom() {
    if (quarnis::LevelSelector* selector = GameView() ? GameView()->LevelSelector() : nullptr)
        selector->LoadNextLevel();
}

// The world is applied and the mode set before CannotStart, which checks that world's flow. Saved
// data is loaded after PrepareRun, because that initializes the run data for a new run. The
// run-started signal goes out before the first room is requested, so its listeners run ahead of
// the load.
void GameLevelManager::StartNormalRun(bool resumeRun) {
    RunDataManager* runData = RunData();
    if (GameModeManager* worlds = Worlds()) worlds->ApplyCurrentWorld();
    if (runData) {
        runData->SetCurrentGameModeType(GameModeType::Classic);
        runData->SetRunStartCount(runData->RunStartCount() + 1);
    }
    if (CannotStart()) return;
    PrepareRun();
    // An event run turns experience gain off, so a classic run has to turn it on again.
    _disableExperienceGain = false;
    if (GameModeManager* worlds = Worlds())
        if (const ILevelFlow* flow = worlds->CurrentFlow()) flow->ResetLevelAndUnitPriorities();
    _exitBlockers.clear();
    // A resumed run skips the work of a fresh one: it gives no chest and triggers no
    // EventRunStarted.
    if (resumeRun && runData)
        runData->LoadSavedData();
    else
        OnFreshClassicRun();
    ChangeScreen(DungeonScreen);
    _runStarted.Dispatch();
    StartFirstRoom();
}

// An invalid bundle is turned down before anything changes. The steps then follow StartNormalRun,
// except that the bundle takes the place of the current world, experience gain is off and there is
// no saved run to resume.
void GameLevelManager::StartEventRun(const std::shared_ptr<IGameBundle>& gameBundle) {
    if (!GameModeManager::CheckBundleValidity(gameBundle.get())) return;
    if (GameModeManager* worlds = Worlds()) worlds->ApplyModeBundle(gameBundle);
    if (RunDataManager* runData = RunData()) runData->SetCurrentGameModeType(GameModeType::DailyTask);
    if (CannotStart()) return;
    PrepareRun();
    _disableExperienceGain = true;
    if (GameModeManager* worlds = Worlds())
        if (const ILevelFlow* flow = worlds->CurrentFlow()) flow->ResetLevelAndUnitPriorities();
    ChangeScreen(DungeonScreen);
    _runStarted.Dispatch();
    StartFirstRoom();
}

// Plays in the classic mode and the current world, but without revives. It dispatches no
// run-started signal, so what hangs on that signal, such as the run-playing flag, does not start
// here.
void GameLevelManager::StartTutorial() {
    RunDataManager* runData = RunData();
    if (GameModeManager* worlds = Worlds()) worlds->ApplyCurrentWorld();
    if (runData) runData->SetCurrentGameModeType(GameModeType::Classic);
    if (CannotStart()) return;
    PrepareRun();
    if (runData) runData->SetNumRevivesRemaining(0);
    // Stores the engagement total as it stands at the start, not a duration, and only for a user
    // who is eligible for tracking and whose total is known.
    if (auto* tracker = Service<IEngagementTimeTracker>(); tracker != nullptr && tracker->IsUserEligibleForTracking())
        if (const std::optional<std::int64_t> total = tracker->TotalUserEngagement(); total && runData)
            runData->TutorialTime = *total;
    ChangeScreen(DungeonScreen);
    StartFirstRoom();
}

void GameLevelManager::StartDailyTask(const std::shared_ptr<IDailyTask>& dailyTask) {
    if (!dailyTask) {
        engine::Log::Error(std::string(kLog) + "A daily-task run cannot start without a daily task", this);
        return;
    }
    StartEventRun(dailyTask->GenerateGameBundle());
    dailyTask->OnRunStarted();
}

void GameLevelManager::OnFreshClassicRun() {
    if (auto* chests = Service<ITimedChests>()) chests->GiveChestToSlot(chests->GetChestIDByCondition());
    // The report must never stop the run from starting.
    try {
        // Each source of the report may be missing: its part is then an empty list, 0 or, for the
        // difficulty, Normal.
        EventRunStarted::Items items;
        if (const auto* inventory = Service<IEquippedItems>())
            for (const auto& [slot, item] : inventory->GetAllEquipped())
                if (item) items.push_back(item);
        std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
        const float health = stats && stats->health ? stats->health->CurrentValue() : 0.0f;
        const float damage = stats && stats->damage ? stats->damage->CurrentValue() : 0.0f;
        const auto* attributes = Service<DynamicAttributesManager>();
        GameModeManager* worlds = Worlds();
        EventRunStarted started(std::move(items), LeveledTalents(), health, damage,
                                attributes ? attributes->GetAttributeStatistics() : std::vector<std::string>{},
                                worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal);
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator()) events->Trigger(started);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kLog) + "The run-started report failed: " + error.what(), this);
    } catch (...) {
        engine::Log::Warning(std::string(kLog) + "The run-started report failed", this);
    }
}

// The minimum of 1 leaves out talents without a level; without the talents service the list is
// empty.
std::vector<std::shared_ptr<TalentDefinition>> GameLevelManager::LeveledTalents() const {
    auto* talents = Service<ILeveledTalents>();
    return talents ? talents->GetTalentsWithMinLevel(1) : ILeveledTalents::Talents{};
}

// Called after the run-finished signal and before the skills are cleared, since the classic report
// lists the active ones. The mode was read before that signal, so a listener that changes it does
// not change which report goes out. Modes other than the daily task and classic report nothing.
void GameLevelManager::ReportFinishedRun(const AfterLevelContext& context, GameModeType mode) {
    RunDataManager* runData = RunData();
    IGlobalEventAggregator* events = AGame::GlobalEventAggregator();
    const std::shared_ptr<IRewardInstance> rewards = runData ? runData->RunRewards : nullptr;
    const int damageTaken = runData ? runData->PlayerDamageTaken() : 0;
    if (mode == GameModeType::DailyTask) {
        // The bundle leads back to its task; with a bundle of another kind the task and the price
        // stay empty and the wave total stays 0.
        const auto* taskBundle = dynamic_cast<const IDailyTaskBundle*>(context.GameBundle.get());
        std::shared_ptr<IDailyTask> task = taskBundle ? taskBundle->Definition() : nullptr;
        int wavesTotal = 0;
        if (taskBundle != nullptr)
            if (const auto* flow = dynamic_cast<const ILevelFlow*>(context.GameBundle->LevelFlow()))
                wavesTotal = static_cast<int>(flow->GetAllSegmentsFlatten().size());
        // The price of the start just played; a period that ended during the run cleared the count.
        const int startsCounted = task ? task->CurrentStartCount() : 0;
        // Start prices count from 0: after the third start the count is 3, and the price of that
        // start has index 2.
        std::shared_ptr<IUniversalPrice> price = startsCounted > 0 ? task->GetStartPrice(startsCounted - 1) : nullptr;
        // Segments count from 0 as well, so a run that ended in segment 2 is reported as having
        // reached wave 3.
        const int wavesReached = (runData ? runData->CurrentSegmentNumber : 0) + 1;
        if (events)
            events->Trigger(EventEventFinished(context.Result, std::move(task), std::move(price), wavesTotal,
                                               wavesReached, rewards, damageTaken));
        return;
    }
    if (mode != GameModeType::Classic) return;
    if (events && runData) {
        auto* skills = Service<SkillManager>();
        GameModeManager* worlds = Worlds();
        events->Trigger(
            EventRunFinished(context.Result, rewards, skills ? skills->ActiveSkills : SkillManager::SkillList{},
                             LeveledTalents(), runData->DoubleCoins, runData->SacrificeTaken(), runData->ReviveOption(),
                             damageTaken, runData->WheelSpin(), runData->BonusWheelSpin(), runData->LastStageConfig,
                             worlds ? worlds->CurrentWorldDifficultySetting() : WorldDifficultySetting::Normal));
    }
    // The counters are reset whether or not the interstitial was shown, as the result of the
    // attempt is not looked at.
    if (IAfterRunInterstitial* interstitial = AfterRunInterestController()) {
        interstitial->TryShowInterstitial();
        interstitial->ResetCounters();
    }
}

IAfterRunInterstitial* GameLevelManager::AfterRunInterestController() const { return Service<IAfterRunInterstitial>(); }

void GameLevelManager::LoadPreSavePoint() {
    if (RunDataManager* runData = RunData()) runData->LoadSavedData();
}

// Has three ways out. A result other than Completed or Died changes the screen and finishes at
// once, without a window. A test run then just dispatches its interruption. Any other run opens
// its window, clears the room and leaves FinishRunInternal to the window's closing. The context is
// filled before the room is cleared, because the room's share is worked out from its enemies'
// health.
void GameLevelManager::FinishRun(RunResultType result) {
    // A run that ends while its room is being left loads no further room.
    if (IsRunning(_nextRoomRoutine)) StopRoutine(_nextRoomRoutine);
    _nextRoomRoutine = {};
    RunDataManager* runData = RunData();
    const GameModeType mode = runData ? runData->CurrentGameModeType() : GameModeType::None;
    AfterLevelContext context;
    context.Result = result;
    if (runData) {
        context.MaxExp = runData->PlayerLevelUpThresholdExperience;
        context.CurrentExp = runData->PlayerCurrentExperience();
        context.Level = runData->PlayerLevel();
        context.CurrentStage = runData->CurrentRoomNumber();
        context.CurrentStageSegment = runData->CurrentSegmentNumber;
    }
    GameModeManager* worlds = Worlds();
    if (worlds) context.GameBundle = worlds->CurrentBundle();
    if (result == RunResultType::Completed) {
        context.CompletedPercentage = 100;
        context.CurrentStageCompletedPercentage = 100;
    } else {
        const int share = CurrentRoomShare();
        context.CurrentStageCompletedPercentage = share;
        context.CompletedPercentage = CompletionPercentage(context.CurrentStage, share);
    }
    const std::string menuScreen = MenuScreenFor(mode);
    if (result != RunResultType::Completed && result != RunResultType::Died) {
        ChangeScreen(menuScreen);
        FinishRunInternal(context);
        return;
    }
    if (mode == GameModeType::Test) {
        _testRunInterrupted.Dispatch();
        return;
    }
    WindowProvider::Definition window = FinishWindowFor(mode);
    IWindowManager* windows = Service<IWindowManager>();
    if (window && windows) {
        // The callback keeps its own copy of the context, since the local one is gone by the time
        // the window closes.
        windows->OpenWindowOnRoot(
            window, ObjectValue::Of(context),
            WindowDetail::ClosedCallback::FromLambda(
                [this, context](const WindowDetail::ReturnDataPtr&) { FinishRunInternal(context); }));
    } else {
        // Without a window nothing would ever finish the run: it finishes at once.
        engine::Log::Error(std::string(kLog) + "No window to show the finished run; it finishes at once", this);
        StartRoutine(ChangeScreenAfter(menuScreen, MenuScreenDelay));
        FinishRunInternal(context);
        return;
    }
    StartRoutine(ChangeScreenAfter(menuScreen, MenuScreenDelay));
    // Done now rather than when the window closes. FinishRunInternal repeats these steps because
    // the paths that finish at once come to it without passing here.
    if (runData) runData->SetSaveAvailable(false);
    _isLevelPlaying = false;
    ClearRoom();
}

// The skills and the level mode are taken down last: the report still lists the active skills, and
// listeners of the run-finished signal may ask for either.
void GameLevelManager::FinishRunInternal(const AfterLevelContext& context) {
    const GameModeType mode = RunData() ? RunData()->CurrentGameModeType() : GameModeType::None;
    if (RunDataManager* runData = RunData()) runData->SetSaveAvailable(false);
    _isLevelPlaying = false;
    ClearRoom();
    // Refreshed while the skills are still active, so a trigger skill fires once more as a run ends.
    if (auto* attributes = Service<DynamicAttributesManager>()) attributes->RequestAllAttributesRefresh();
    if (auto* volume = Service<VolumeManager>()) {
        volume->DisableAmbientMusic();
        volume->DisableBossMusic();
    }
    // A pause or slow motion left on by the run would otherwise carry over into the menu.
    engine::Time::SetTimeScale(1.0f);
    _runFinished.Dispatch(context.Result);
    ReportFinishedRun(context, mode);
    if (auto* skills = Service<SkillManager>()) skills->ClearAll();
    if (_levelMode) {
        _levelMode->Dispose();
        _levelMode.reset();
    }
}

// The latest refused request wins: it is kept in _pendingScreen, where a later one overwrites it,
// and a single waiting routine makes it once the running change ends. A request for the current
// screen returns early only while no change runs, since a running change may still lead away from
// it.
void GameLevelManager::ChangeScreen(const std::string& screen) {
    ScreenManager* screens = Service<ScreenManager>();
    if (!screens) return;
    if (screens->CurrentScreenID() == screen && !screens->IsChanging()) return;
    // A newer request cancels an older pending one, which the waiting routine would otherwise
    // still carry out afterwards.
    _pendingScreen.reset();
    if (screens->ChangeScreen(screen)) return;
    // Another change runs: this one is made as soon as it ends, so the player is not left on the screen
    // that change leads to.
    _pendingScreen = screen;
    if (!IsRunning(_screenWait)) _screenWait = StartRoutine(ChangeScreenWhenFree(screen));
}

// Reads _pendingScreen instead of its argument, so that one wait serves whatever was requested
// last in the meantime.
engine::Routine GameLevelManager::ChangeScreenWhenFree(std::string) {
    co_await engine::While{[] {
        ScreenManager* screens = Service<ScreenManager>();
        return screens != nullptr && screens->IsChanging();
    }};
    // Cleared while this routine is still running, so that ChangeScreen can start a new wait if it
    // is refused again.
    _screenWait = {};
    if (!_pendingScreen) co_return;
    // Copied out, because ChangeScreen takes its argument by reference and resets _pendingScreen
    // before using it.
    const std::string screen = *_pendingScreen;
    _pendingScreen.reset();
    ChangeScreen(screen);
}

// Takes the name by value, since the routine goes on after the caller's string is gone.
engine::Routine GameLevelManager::ChangeScreenAfter(std::string screen, float seconds) {
    co_await engine::Seconds{seconds};
    ChangeScreen(screen);
}

// Gives the player the base health again and sets the next room number back by one. A player who
// died in room 4 has 5 as the next number; set back to 4, it makes the reload bring the same room.
void GameLevelManager::DeathInTutorial() {
    RunDataManager* runData = RunData();
    if (runData) {
        std::shared_ptr<PlayerAttributesStatic> attributes = GlobalData::Get<PlayerAttributesStatic>();
        const float health = attributes && attributes->health ? attributes->health->BaseValue() : 0.0f;
        runData->SetPlayerMaxHealth(health);
        runData->SetPlayerHealth(health);
        runData->SetPlayerBaseMaxHealth(health);
        runData->SetNextRoomNumber(runData->NextRoomNumber() - 1);
    }
    StartRoutine(ReloadTutorialRoom());
}

// The tutorial goes on: the same room is loaded again behind the overlay.
engine::Routine GameLevelManager::ReloadTutorialRoom() {
    co_await FadeInLoadingOverlay();
    ClearRoom();
    StartFirstRoom();
}

// ---- Room ----

void GameLevelManager::SetLevelMode(std::shared_ptr<LevelMode> mode) {
    // A null mode is ignored, so this cannot be used to clear the current one; FinishRunInternal
    // does that.
    if (!mode) return;
    // Disposed explicitly, because the mode is shared and dropping this pointer need not destroy
    // it.
    if (_levelMode) _levelMode->Dispose();
    _levelMode = std::move(mode);
}

void GameLevelManager::WarnMissingLevelMode() {
    if (_warnedMissingLevelMode) return;
    _warnedMissingLevelMode = true;
    engine::Log::Warning(std::string(kLog) + "There is no level mode; the enemy multipliers are 1", this);
}

float GameLevelManager::GetCurrentDmgMultiplier() {
    if (_levelMode) return _levelMode->GetCurrentDmgMultiplier();
    WarnMissingLevelMode();
    return 1.0f;
}

float GameLevelManager::GetCurrentHpMultiplier() {
    if (_levelMode) return _levelMode->GetCurrentHpMultiplier();
    WarnMissingLevelMode();
    return 1.0f;
}

// The completion of a room waits until the list of blockers is empty, so each blocker has to leave
// through here. One call removes one entry, and a blocker that is not listed is ignored.
void GameLevelManager::RemoveExitBlocker(IExitBlocker* blocker) {
    auto it = std::find(_exitBlockers.begin(), _exitBlockers.end(), blocker);
    if (it != _exitBlockers.end()) _exitBlockers.erase(it);
}

float GameLevelManager::GetUnitSpawnOffset(UnitType type) {
    // There is no default case, so compilers can point out a newly added unit type that is not
    // handled; such a value gets 0.
    switch (type) {
    case UnitType::None:
    case UnitType::Air:
    case UnitType::Ranged:
    case UnitType::Melee:
    case UnitType::Hybrid: return dynamicUnitWorldHeight;
    case UnitType::Trap: return staticUnitWorldHeight;
    }
    return 0.0f;
}

// Adds the levels of the worlds before the current one to the current room number: earlier worlds
// of 20 and 30 levels and room 4 give 54. An empty entry in the list ends the count, and if the
// current world is not in the list, the other worlds are all added.
int GameLevelManager::GetCurrentStageNumberByAll() const {
    int total = 0;
    GameModeManager* worlds = Worlds();
    std::shared_ptr<GameWorld> current = worlds ? worlds->GetCurrentWorld() : nullptr;
    if (std::shared_ptr<GameWorldsDefinition> definition = GameModeManager::Definition()) {
        for (const std::shared_ptr<GameWorld>& world : definition->NormalWorlds()) {
            if (!world || world == current) break;
            if (const ILevelFlow* flow = world->LevelFlow()) total += flow->LevelCount();
        }
    }
    if (RunDataManager* runData = RunData()) total += runData->CurrentRoomNumber();
    return total;
}

// The percentage of the room's enemy health that is already gone: 250 left of 1000 gives
// floor(0.75 * 100) = 75. It stops at 99 because FinishRun gives 100 to a completed run, and at 0
// should the current health exceed the maximum.
int GameLevelManager::CurrentRoomShare() const {
    if (!_levelMode) return 0;
    const float current = _levelMode->TotalBaseEnemyHealth();
    const float maximum = _levelMode->TotalMaxBaseEnemyHealth();
    // Written as a negation so that it also catches NaN, which could not be cast to int below.
    if (!(maximum > 0.0f)) return 0;
    const int share = static_cast<int>(std::floor((1.0f - current / maximum) * 100.0f));
    return std::clamp(share, 0, 99);
}

int GameLevelManager::CurrentCompletionPercentage() const {
    RunDataManager* runData = RunData();
    if (!_levelMode || runData == nullptr) return 0;
    return CompletionPercentage(runData->CurrentRoomNumber(), CurrentRoomShare());
}

int GameLevelManager::CompletionPercentage(int stage, int stageShare) const {
    GameModeManager* worlds = Worlds();
    const ILevelFlow* flow = worlds ? worlds->CurrentFlow() : nullptr;
    // Before the first room is loaded (a run that fails at its start) there is no room to count.
    if (flow == nullptr || stage < 0) return 0;
    // An exception from the flow must not keep FinishRun from ending the run, so the figure falls
    // back to 0.
    try {
        return flow->GetCompletionPercentage(stage, stageShare);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(kLog) + "The completion percentage is 0: " + error.what(), this);
        return 0;
    }
}

// A running completion blocks a second one; otherwise another check of the same cleared room would
// dispatch LevelCleared again and start a second routine.
bool GameLevelManager::IsLevelReadyToComplete() const {
    return _player.Get() != nullptr && !IsRunning(_completionRoutine);
}

// LevelCleared goes out at once when the level mode reports the room clear, while LevelCompleted
// follows only at the end of the routine started here.
void GameLevelManager::TryIfLevelCompleted() {
    if (!_levelMode || !_levelMode->CheckIfLevelCleared()) return;
    if (!IsLevelReadyToComplete()) return;
    _levelCleared.Dispatch();
    _completionRoutine = StartRoutine(CompletionRoutine());
}

// Holds the completion back, in this order, for the loot's flight, a due level-up, the exit
// blockers and the currency animation, and then dispatches LevelCompleted. An enemy that awakens
// meanwhile stops the routine through OnEnemyAwaken, and the next clear starts it again from the
// top.
engine::Routine GameLevelManager::CompletionRoutine() {
    LootManager* loot = Service<LootManager>();
    if (loot != nullptr && loot->HasCurrentRoomAnyDrop()) co_await loot->GainLoot();
    co_await engine::NextFrame{};
    co_await engine::While{[this] {
        // Looked up again on each check, since the player may go away during the wait; without a
        // player the wait ends.
        APlayer* player = _player.Get();
        return player != nullptr && player->IsGoingToLevelUp();
    }};
    if (_levelMode) _levelMode->FadeOutEnemies();
    for (IExitBlocker* blocker : _exitBlockers)
        if (blocker && !blocker->IsBlockerActive()) blocker->ActivateBlocker();
    co_await engine::NextFrame{};
    co_await engine::While{[this] { return !_exitBlockers.empty(); }};
    co_await engine::While{[] {
        auto* hub = Service<WindowExtensions>();
        return hub != nullptr && hub->IsCurrencyAnimating();
    }};
    // Cleared before the dispatch, so that a listener which stops the completion does not stop the
    // routine that is calling it.
    _completionRoutine = {};
    _levelCompleted.Dispatch();
}

void GameLevelManager::StopCompletionRoutine() {
    if (IsRunning(_completionRoutine)) StopRoutine(_completionRoutine);
    _completionRoutine = {};
}

// Can run twice for one room, for instance from FinishRun and again from FinishRunInternal, so
// each step has to cope with a room that is already empty. Bullet managers that are gone and pools
// that do not exist are skipped.
void GameLevelManager::ClearRoom() {
    if (auto* loot = Service<LootManager>()) loot->ClearLootLists();
    for (BulletManager* manager : _bulletManagers)
        if (engine::IsAlive(manager)) manager->Flush();
    if (_levelMode) _levelMode->ClearAllEnemies();
    for (const std::string* id : {&Pools::PlayerProjectilesPoolID, &Pools::EnemyProjectilesPoolID,
                                  &Pools::PlayerHitsPoolID, &Pools::EnemyHitsPoolID, &Pools::LootItemsPoolID})
        if (platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(*id)) pool->DespawnAll();
}

// ---- Own listeners ----

void GameLevelManager::OnEnemyAwaken(Enemy* enemy) {
    // An enemy that appears while the completion is waiting takes the clear back: the routine
    // stops, the exit door closes and the level mode counts the newcomer.
    StopCompletionRoutine();
    if (LevelExit* exit = _currentLevelExit.Get()) exit->SetDoorClosed();
    if (_levelMode) _levelMode->RegisterEnemy(enemy);
}

void GameLevelManager::OnLevelLoadCompleted() { StartRoutine(DelayBeforePlay()); }

engine::Routine GameLevelManager::DelayBeforePlay() {
    co_await engine::Seconds{startGameDelay};
    _isLevelPlaying = true;
    _startGamePlay.Dispatch();
}

// Pays out the reward of the room being left. It is granted silently if the claimer can take it in
// full, and it is added to the run's total in either case.
void GameLevelManager::OnLevelUnloaded() {
    RunDataManager* runData = RunData();
    if (!runData) return;
    std::shared_ptr<IRewardInstance> reward = runData->CurrentRoomReward();
    if (!reward) return;
    // Claimed first, so that the total takes the room's amounts as granted ones.
    if (auto* claimer = Service<IGlobalRewardClaimer>(); claimer != nullptr && claimer->CanBeFullyClaimed(reward))
        claimer->TryClaimSilently(reward, true);
    runData->AddResourcesToTotal(reward);
}

// Callers wait here until the overlay is closed over the room. The overlay is held by Ref across
// frames, so the wait also ends if it is destroyed; without a hub or an overlay the caller goes on
// at once.
engine::Routine GameLevelManager::FadeInLoadingOverlay() {
    auto* hub = Service<WindowExtensions>();
    if (ALevelLoadingOverlay* overlay = hub ? hub->LevelLoadingOverlay() : nullptr) {
        overlay->FadeIn();
        co_await engine::While{
            [overlay = engine::Ref<ALevelLoadingOverlay>(overlay)] { return overlay && overlay->IsFading(); }};
    }
}

void GameLevelManager::OnLevelExitReached(bool loadNewRoom) {
    if (loadNewRoom) {
        _nextRoomRoutine = StartRoutine(NextRoomRoutine());
        return;
    }
    // No new room follows, so there is no overlay to wait for: the room is cleared and unloaded
    // within this call.
    ClearRoom();
    _levelUnloaded.Dispatch();
}

// The room is left behind the overlay; the next room's load starts in the frame of LevelUnloaded.
engine::Routine GameLevelManager::NextRoomRoutine() {
    co_await FadeInLoadingOverlay();
    RunDataManager* runData = RunData();
    // Only a classic run can be resumed, so only its save is made available, from the first room
    // that is left for another.
    if (runData != nullptr && runData->CurrentGameModeType() == GameModeType::Classic) runData->SetSaveAvailable(true);
    // FinishRun can cancel the change of rooms only up to this point; from here the unload and the
    // next load run through without a wait.
    _nextRoomRoutine = {};
    ClearRoom();
    _levelUnloaded.Dispatch();
    StartFirstRoom();
}

void GameLevelManager::OnPlayerDied() {
    if (_levelMode) _levelMode->Disable();
}

void GameLevelManager::OnRunStarted() {
    _isRunPlaying = true;
    _runPlayingChanged.Dispatch(true);
}

void GameLevelManager::OnRunFinished(RunResultType) {
    _isRunPlaying = false;
    _runPlayingChanged.Dispatch(false);
}

// ---- Deferred actions ----

void GameLevelManager::DoOnEndOfLevel(const Action& action) {
    Queue(_endOfLevelActions, _endOfLevelWait, false, action);
}

void GameLevelManager::DoOnEndOfRun(const Action& action) { Queue(_endOfRunActions, _endOfRunWait, true, action); }

// An action equal to one already in the list is not added again. One waiting routine serves the
// whole list. While the object is inactive an action is just stored, and the next new one queued
// after it is active again starts the wait for both.
void GameLevelManager::Queue(ActionList& list, engine::RoutineHandle& waiting, bool run, const Action& action) {
    if (std::find(list.begin(), list.end(), action) != list.end()) return;
    list.push_back(action);
    if (IsRunning(waiting) || !GetSceneObject()->ActiveInHierarchy()) return;
    waiting = StartRoutine(WaitForEndOf(&list, run));
}

engine::Routine GameLevelManager::WaitForEndOf(ActionList* list, bool run) {
    // An action queued while no level or run is playing does not wait for the next one to end: the
    // condition is false already, and the action runs at the end of a frame.
    co_await engine::While{[this, run] { return run ? _isRunPlaying : _isLevelPlaying; }};
    co_await engine::EndOfFrame{};
    (run ? _endOfRunWait : _endOfLevelWait) = {};
    // The handle is cleared by now, so an action that queues another one starts a new wait for it
    // instead of counting on this ending routine.
    RunActions(*list);
}

void GameLevelManager::RunActions(ActionList& list) {
    // Two buffers trade places, so that a steady end allocates nothing.
    _runningActions.swap(list);
    // An action may queue further ones while this loop runs, because they go into the swapped list
    // and not into the one walked here. An action whose target is gone is dropped without running.
    for (const Action& action : _runningActions)
        if (action && action.IsTargetAlive()) action();
    _runningActions.clear();
}

// ---- Enemy queries ----

const std::vector<Enemy*>& GameLevelManager::CurrentEnemies() {
    // The result is one shared buffer that each call refills, so a caller must not keep it, nor
    // call this again while walking it. Items without an enemy are left out.
    _currentEnemies.clear();
    if (_levelMode)
        for (const LevelMode::EnemyItem& item : _levelMode->Enemies())
            if (Enemy* enemy = item.Enemy()) _currentEnemies.push_back(enemy);
    return _currentEnemies;
}

bool GameLevelManager::IsEligible(const Enemy* enemy) const {
    return enemy != nullptr && enemy->Ready() && !enemy->IsDead() && enemy->CanBeTargeted();
}

// One pass keeps two candidates, the nearest visible enemy and the nearest hidden one. A visible
// enemy wins at any distance: with one hidden at 2 and one visible at 5, the visible one is
// returned. Enemies no nearer than the best visible one are skipped before the sight test, which
// saves their ray casts.
Enemy* GameLevelManager::FindClosestPreferablyVisibleEnemyToPlayer() {
    APlayer* player = _player.Get();
    const std::vector<Enemy*>& enemies = CurrentEnemies();
    if (enemies.empty() || player == nullptr) return nullptr;
    const engine::Vector3 from = player->GetTransform()->Position();
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    Enemy* fallback = nullptr;
    float fallbackDistance = std::numeric_limits<float>::infinity();
    for (Enemy* enemy : enemies) {
        if (!IsEligible(enemy)) continue;
        const float d = (enemy->GetTransform()->Position() - from).SqrMagnitude();
        if (!(d < bestDistance)) continue;
        if (IsVisibleByPlayer(enemy->GetSceneObject())) {
            best = enemy;
            bestDistance = d;
        } else if (d < fallbackDistance) {
            // The fallback keeps only the nearest: strictly nearer replaces, so equal distances keep the first.
            fallback = enemy;
            fallbackDistance = d;
        }
    }
    return best != nullptr ? best : fallback;
}

// Has no fallback, unlike the search for the player: an enemy out of sight of the position is not
// returned, and the result is null when none is left.
Enemy* GameLevelManager::FindClosestEnemy(engine::Vector3 position, const std::vector<IDamageble*>& ignoreEnemies) {
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Enemy* enemy : CurrentEnemies()) {
        if (!IsEligible(enemy)) continue;
        const IDamageble* asDamageble = enemy;
        if (std::find(ignoreEnemies.begin(), ignoreEnemies.end(), asDamageble) != ignoreEnemies.end()) continue;
        const engine::Vector3 at = enemy->GetTransform()->Position();
        if (!IsEnemyVisibleFromPoint(position, at)) continue;
        const float d = (at - position).SqrMagnitude();
        // Equal distances replace the earlier find, so the later enemy in the list wins a tie.
        if (d <= bestDistance) {
            best = enemy;
            bestDistance = d;
        }
    }
    return best;
}

// Lengths are compared as squares, which saves a root: a distance of 5 takes enemies up to a
// squared length of 25. The target itself is in the result when it is an eligible enemy of the
// level.
std::vector<DamagableUnit*> GameLevelManager::FindEnemiesByThresholdDistance(const Unit* target, float distance) {
    std::vector<DamagableUnit*> found;
    if (!engine::IsAlive(target)) return found;
    const engine::Vector3 at = target->GetTransform()->Position();
    for (Enemy* enemy : CurrentEnemies())
        if (IsEligible(enemy) && (enemy->GetTransform()->Position() - at).SqrMagnitude() <= distance * distance)
            found.push_back(enemy);
    return found;
}

bool GameLevelManager::IsVisibleByPlayer(const engine::SceneObject* target) const {
    APlayer* player = _player.Get();
    if (player == nullptr || !engine::IsAlive(target)) return false;
    return IsEnemyVisibleFromPoint(player->GetTransform()->Position(), target->GetTransform()->Position());
}

bool GameLevelManager::IsVisibleByCamera(const engine::SceneObject* target) {
    engine::Camera* camera = LevelCamera();
    // Without a camera there is no picture to be outside of, so even a missing target counts as
    // visible.
    if (camera == nullptr) return true;
    if (!engine::IsAlive(target)) return false;
    const engine::Vector3 point = camera->WorldToViewportPoint(target->GetTransform()->Position());
    // The viewport runs from 0 to 1; the extra 0.03 at the top still takes in a target whose
    // position lies just above the picture. Depth is not looked at.
    return point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.03f;
}

// Works in the plane, so z is dropped. The target counts as seen when the first collider met by
// the ray is on the enemy layer, which may be another enemy standing in front of it. A ray that
// meets nothing counts as no sight.
bool GameLevelManager::IsEnemyVisibleFromPoint(engine::Vector3 origin, engine::Vector3 target) const {
    const engine::Vector2 from(origin.x, origin.y);
    const engine::Vector2 direction = engine::Vector2(target.x, target.y) - from;
    // No ray can be cast from a point to itself, and nothing stands between them (a ricochet starts on
    // the enemy it hit).
    if (direction.SqrMagnitude() == 0.0f) return true;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(from, direction.Normalized(), MaxSightDistance, blockTargetingMask.value);
    if (!hit) return false;
    // A negative number means that there is no such layer, and then nothing counts as seen by a
    // ray.
    const int enemies = GameLayers::Enemy();
    return enemies >= 0 && hit.collider->GetSceneObject()->Layer() == enemies;
}

// ---- Bullet managers ----

BulletManager* GameLevelManager::CreateUnitBulletManager(Unit* owner,
                                                         const std::vector<std::shared_ptr<HitModifier>>* modifiers) {
    BulletManager* source = bulletManager.Get();
    if (source == nullptr) return nullptr;
    BulletManager* manager = nullptr;
    // A living manager without an owner is taken over first, so a copy is made only when all the
    // living ones are owned.
    for (BulletManager* candidate : _bulletManagers)
        if (engine::IsAlive(candidate) && !candidate->HasOwner()) {
            manager = candidate;
            break;
        }
    if (manager == nullptr) {
        // The copy becomes a child of this object and stays in the list, so that ClearRoom reaches
        // its bullets and a later owner can take it over.
        engine::SceneObject* copy = engine::Instantiate(source->GetSceneObject(), GetTransform());
        manager = copy->GetComponent<BulletManager>();
        _bulletManagers.push_back(manager);
    }
    manager->Initialize(owner, modifiers);
    return manager;
}

void GameLevelManager::DestroyProjectiles() {
    for (BulletManager* manager : _bulletManagers)
        if (engine::IsAlive(manager)) manager->DestroyBullets();
}

// ---- State ----

void GameLevelManager::SetPlayer(APlayer* player) {
    // The global variable is set together with the reference, so that both name the same player; a
    // null player clears both.
    _player = player;
    platform::behaviour::GlobalVariables::SetValue<engine::Ref<engine::SceneObject>>(
        PlayerGlobalVariable, engine::Ref<engine::SceneObject>(player ? player->GetSceneObject() : nullptr));
}

void GameLevelManager::SetGameView(GameViewController* view) { _gameView = view; }
void GameLevelManager::SetCurrentLevelExit(LevelExit* exit) { _currentLevelExit = exit; }
void GameLevelManager::SetEnemyRoot(engine::Transform* root) { _enemyRoot = root; }

engine::Transform* GameLevelManager::CurrentLevelExitTransform() {
    LevelExit* exit = _currentLevelExit.Get();
    return exit ? exit->GetTransform() : nullptr;
}

bool GameLevelManager::IsLootCameraRunning() {
    const LootManager* loot = Service<LootManager>();
    return loot != nullptr && loot->LootCameraRunning();
}

// The camera, shaker, joystick and selector are read from the view on each call, so they follow a
// change of view and are null while none is set.
engine::Camera* GameLevelManager::LevelCamera() { return GameView() ? GameView()->ScreenCamera() : nullptr; }
engine::CameraShake* GameLevelManager::CameraShaker() { return GameView() ? GameView()->CameraShaker() : nullptr; }
Joystick* GameLevelManager::PlayersJoystick() { return GameView() ? GameView()->Joystick() : nullptr; }
engine::ScriptBehaviour* GameLevelManager::LevelSelector() {
    return GameView() ? GameView()->LevelSelector() : nullptr;
}

int GameLevelManager::LevelCount() {
    GameModeManager* worlds = Worlds();
    const ILevelFlow* flow = worlds ? worlds->CurrentFlow() : nullptr;
    return flow ? flow->LevelCount() : 0;
}

// Empty when there is no worlds service or no current bundle, so callers get a string in either
// case.
std::string GameLevelManager::CurrentWorldSaveId() {
    GameModeManager* worlds = Worlds();
    IGameBundle* bundle = worlds ? worlds->CurrentModeBundle() : nullptr;
    return bundle ? bundle->UniqueID() : std::string();
}

} // namespace quarnis
