/*
 * Ties a room's door to the run's progress. On creation the exit makes itself the run's current
 * exit and subscribes to the room's completion, which opens the door; Setup passes in the flow
 * used to tell whether the current room is the last. Reaching the exit then takes one of three
 * paths: on to the next room, finishing the run, or replacing the tutorial run with a classic one.
 * Door changes go to the collider and to the visual, each skipped when absent.
 */
#include "runs/levels/LevelExit.h"

#include "runs/levels/ILevelFlow.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "services/records/EventTutorial.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/AGame.h"
#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelExit, "Quarnis.LevelExit", "Quarnis", engine::ScriptBehaviour);

void LevelExit::Awake() {
    if (IGameLevelManager* run = Service<IGameLevelManager>()) run->SetCurrentLevelExit(this);
    if (GameLevelManager* run = Service<GameLevelManager>()) {
        run->LevelCompleted().AddListener(GameLevelManager::Action::Bind(this, &LevelExit::SetDoorOpen));
        _listening = true;
    }
}

// Unsubscribes only if Awake subscribed, with an action bound to the same object and method, so
// the run keeps no call into a destroyed exit.
void LevelExit::OnDestroy() {
    if (!_listening) return;
    _listening = false;
    if (GameLevelManager* run = Service<GameLevelManager>())
        run->LevelCompleted().RemoveListener(GameLevelManager::Action::Bind(this, &LevelExit::SetDoorOpen));
}

void LevelExit::Setup(const ILevelFlow* definition) {
    _definition = definition;
    if (LevelExitVisual* visual = ExitVisual()) visual->SetupOverExitInfo(definition);
}

// While nothing is found the reference stays null, so the search runs again on the next call.
LevelExitVisual* LevelExit::ExitVisual() {
    if (_exitVisual.Get() == nullptr) _exitVisual = GetComponentInChildren<LevelExitVisual>(true);
    return _exitVisual.Get();
}

void LevelExit::SetDoorOpen() {
    if (SoundModel* sounds = SoundModel::Instance()) engine::SoundMiddleware::PlaySoundOnce(sounds->LevelEndOpen);
    closed = false;
    if (engine::Collider2D* blocker = _doorBlocker.Get()) blocker->SetEnabled(false);
    if (LevelExitVisual* visual = ExitVisual()) visual->OpenDoorVisual();
}

void LevelExit::SetDoorClosed() {
    if (closed) return;
    closed = true;
    if (engine::Collider2D* blocker = _doorBlocker.Get()) blocker->SetEnabled(true);
    if (LevelExitVisual* visual = ExitVisual()) visual->CloseDoorVisual();
}

void LevelExit::LevelExitReached() {
    if (_reached) return;
    _reached = true;
    RunDataManager* runData = Service<RunDataManager>();
    GameLevelManager* run = Service<GameLevelManager>();
    // The room being left, not the one ahead: in a flow of ten rooms LevelCount is 9, so the exit
    // of room 9 is the last.
    const int current = runData ? runData->CurrentRoomNumber() : 0;
    const bool last = _definition != nullptr && _definition->IsLastLevel(current);
    AppDataSO* app = SaveData::AppData();
    if (app != nullptr && app->TutorialCompleted()) {
        const int stage = run ? run->GetCurrentStageNumberByAll() : 0;
        // The saved value only rises here; replaying an earlier stage leaves the record alone.
        if (app->LastRoomEntered() < stage) app->SetLastRoomEntered(stage);
    } else {
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator()) events->Trigger(EventTutorial());
        if (last) {
            if (GameModeManager* worlds = Service<GameModeManager>()) worlds->SetTutorialCompleted();
            // Returns before FinishRun, and the completed flag is already set when the fade
            // starts.
            StartRoutine(AfterTutorial());
            return;
        }
    }
    if (run == nullptr) return;
    if (!last) {
        run->LevelExitReached().Dispatch(true);
        return;
    }
    // False tells the listeners that no room follows; they hear it before the run gets its result.
    run->LevelExitReached().Dispatch(false);
    run->FinishRun(RunResultType::Completed);
    // The final boss mark belongs to the world's classic progress, so other modes stop here.
    if (runData == nullptr || runData->CurrentGameModeType() != GameModeType::Classic) return;
    if (GameModeManager* worlds = Service<GameModeManager>())
        if (std::shared_ptr<GameWorld> world = worlds->GetCurrentWorld())
            if (GameWorldProgressDataAdapter* progress = world->ProgressData()) progress->SetFinalBossKilled(true);
}

// The tutorial run is not finished with a result: a classic run replaces it behind the overlay.
engine::Routine LevelExit::AfterTutorial() {
    // The run service is looked up only after the wait, so no pointer is held across the fade.
    co_await GameLevelManager::FadeInLoadingOverlay();
    if (GameLevelManager* run = Service<GameLevelManager>()) run->StartNormalRun(false);
}

} // namespace quarnis
