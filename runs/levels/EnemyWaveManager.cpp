/*
 * Runs the cycle of waves in a room. Initialize sets the wave before the first, and TryStartWave
 * starts the WaveWait routine, which warns, waits, advances the number, releases the units and
 * arms the trigger that leads back to TryStartWave. The wave number is kept in the run data, not
 * here. The flag _countingDownNextWave both holds the routine in its wait and keeps TryStartWave
 * from starting a second one.
 */
#include "runs/levels/EnemyWaveManager.h"

#include "runs/levels/WavesLevelMode.h"
#include "runs/records/ITrigger.h"
#include "runs/rundata/RunDataManager.h"

#include "combat/units/IGameLevelManager.h"

#include "persistence/savedata/SaveData.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/routines/Waits.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(EnemyWaveManager, "Quarnis.EnemyWaveManager", "Quarnis", engine::ScriptBehaviour);

namespace {

using Action = base::signals::Signal<>::Callback;
using FinishedAction = base::signals::Signal<RunResultType>::Callback;

} // namespace

void EnemyWaveManager::Awake() {
    AGame::WhenService<IGameLevelManager>()->Then(
        base::runtime::Delegate<void(IGameLevelManager*)>::Bind(this, &EnemyWaveManager::OnRunService));
}

void EnemyWaveManager::OnRunService(IGameLevelManager* run) {
    // The same service reported again is ignored, so the handlers are not added twice.
    if (run == nullptr || run == _run) return;
    _run = run;
    run->LevelUnloaded().AddListener(Action::Bind(this, &EnemyWaveManager::HideBar));
    run->RunStarted().AddListener(Action::Bind(this, &EnemyWaveManager::HideBar));
    run->RunFinished().AddListener(FinishedAction::Bind(this, &EnemyWaveManager::OnRunFinished));
}

void EnemyWaveManager::OnDestroy() {
    ReleaseTrigger();
    // Only a run service still registered is known to be alive.
    if (_run != nullptr && Service<IGameLevelManager>() == _run) {
        _run->LevelUnloaded().RemoveListener(Action::Bind(this, &EnemyWaveManager::HideBar));
        _run->RunStarted().RemoveListener(Action::Bind(this, &EnemyWaveManager::HideBar));
        _run->RunFinished().RemoveListener(FinishedAction::Bind(this, &EnemyWaveManager::OnRunFinished));
    }
    _run = nullptr;
}

int EnemyWaveManager::CurrentWave() const {
    const RunDataManager* runData = Service<RunDataManager>();
    return runData != nullptr && SaveData::IsLoaded() ? runData->CurrentSegmentNumber : 0;
}

void EnemyWaveManager::SetCurrentWave(int wave) {
    if (RunDataManager* runData = Service<RunDataManager>()) runData->CurrentSegmentNumber = wave;
}

std::shared_ptr<LevelMode> EnemyWaveManager::CreateWavesLevelMode() { return std::make_shared<WavesLevelMode>(this); }

void EnemyWaveManager::Initialize(const EnemySegmentsSetup& setup) {
    // The previous room's trigger belongs to a pack this manager is about to let go.
    ReleaseTrigger();
    // With -1 the next wave is 0, so HasNextWave holds for a room with at least one wave and the
    // first WaveWait releases wave 0.
    SetCurrentWave(-1);
    _segmentSetup = setup;
    // Cleans this manager's own lists; the spawners and the trigger pack they refer to are still
    // shared with the room.
    _segmentSetup.Refresh();
    _countingDownNextWave = false;
    if (WavesBarController* bar = wavesBar.Get()) {
        bar->SetCurrentWaveNumber(CurrentWave(), _segmentSetup.SegmentCount());
        bar->SetVisible(true);
        bar->StopCountDown();
    }
}

void EnemyWaveManager::TryStartWave() {
    // Done before the checks, so the trigger is disabled even when no further wave follows.
    if (_currentWaveTrigger != nullptr) _currentWaveTrigger->Disable();
    if (!HasNextWave() || _countingDownNextWave) return;
    StopWaveWait();
    _waveWaitRoutine = StartRoutine(WaveWait());
}

void EnemyWaveManager::Disable() {
    if (_currentWaveTrigger != nullptr) _currentWaveTrigger->Disable();
    StopWaveWait();
}

void EnemyWaveManager::Enable() {
    if (_currentWaveTrigger != nullptr) _currentWaveTrigger->Restart();
    TryStartWave();
}

void EnemyWaveManager::HideBar() {
    if (WavesBarController* bar = wavesBar.Get()) bar->SetVisible(false);
}

void EnemyWaveManager::OnRunFinished(RunResultType) { StopWaveWait(); }

void EnemyWaveManager::StopWaveWait() {
    if (_waveWaitRoutine) StopRoutine(_waveWaitRoutine);
    _waveWaitRoutine = {};
}

void EnemyWaveManager::ReleaseTrigger() {
    if (_currentWaveTrigger == nullptr) return;
    // Its one-firing link to TryStartWave may stay: it is dropped with this manager, and arming the
    // trigger again adds no second one.
    _currentWaveTrigger->Disable();
    _currentWaveTrigger = nullptr;
}

engine::Routine EnemyWaveManager::WaveWait() {
    // Raised before the bar starts, because the bar's callback lowers it; raised afterwards, it
    // could undo an early expiry and the wait would not end.
    _countingDownNextWave = true;
    WavesBarController* bar = wavesBar.Get();
    if (bar != nullptr)
        bar->StartCountDown(SpawnWaveWaitTime, Action::Bind(this, &EnemyWaveManager::OnCountdownExpired));
    // The number still names the old wave here, so the warning goes to the one after it.
    _segmentSetup.PrepareSetup(CurrentWave() + 1);
    if (bar == nullptr) {
        // Without a bar nothing would end the countdown: the same time passes on the real clock.
        const engine::RealSeconds wait{static_cast<float>(SpawnWaveWaitTime)};
        co_await wait;
        _countingDownNextWave = false;
    }
    // With a bar this waits for OnCountdownExpired; without one the flag is already down and the
    // loop is skipped.
    while (_countingDownNextWave) {
        const engine::NextFrame next;
        co_await next;
    }
    // The handle is dropped while the last steps are still to run, so a StopWaveWait reached from
    // them does not stop this routine halfway.
    _waveWaitRoutine = {};
    // Advanced before the release and the trigger lookup, which both read it. With three waves it
    // goes from -1 to 2, where 2 + 1 < 3 fails and no further countdown starts.
    SetCurrentWave(CurrentWave() + 1);
    if (WavesBarController* shown = wavesBar.Get())
        shown->SetCurrentWaveNumber(CurrentWave(), _segmentSetup.SegmentCount());
    _segmentSetup.ActivateSetup(CurrentWave());
    const WaveTriggerPack* pack = _segmentSetup.WaveTriggers().get();
    // A plain pointer into the pack, which _segmentSetup keeps alive; this is why Initialize
    // releases the trigger before replacing the setup.
    _currentWaveTrigger = pack != nullptr ? pack->GetTrigger(CurrentWave()) : nullptr;
    // Without a trigger, the next wave waits for another call of TryStartWave.
    if (_currentWaveTrigger != nullptr) {
        _currentWaveTrigger->Restart();
        _currentWaveTrigger->Triggered().AddOnce(Action::Bind(this, &EnemyWaveManager::TryStartWave));
    }
}

} // namespace quarnis
