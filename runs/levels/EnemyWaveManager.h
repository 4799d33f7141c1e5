#pragma once
// The run screen's wave manager of the wave rooms: announces each wave with a 3 s countdown on the waves
// bar while the wave's spawners warn, then releases the wave and arms its trigger. The next wave comes
// when that trigger fires or when the room finds no enemy alive (WavesLevelMode).

#include "runs/levels/EnemySegmentsSetup.h"
#include "runs/levels/IWaveRoomPreparation.h"
#include "runs/levels/WavesBarController.h"

#include "combat/units/RunResultType.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>

namespace quarnis {

class IGameLevelManager;
class ITrigger;

class EnemyWaveManager : public engine::ScriptBehaviour, public IWaveRoomPreparation {
public:
    static constexpr int SpawnWaveWaitTime = 3;

    engine::Ref<WavesBarController> wavesBar;

    // A waves level mode over this manager, for the room being loaded.
    std::shared_ptr<LevelMode> CreateWavesLevelMode() override;
    // Takes a copy of the room's waves (cleaned and marked) and shows wave 0 of them.
    void Initialize(const EnemySegmentsSetup& setup) override;
    // Disables the current trigger, then counts down to the next wave unless there is none or a
    // countdown runs already.
    void TryStartWave();
    // Disables the current trigger and stops waiting for a wave.
    void Disable();
    // Restarts the current trigger and tries to start a wave.
    void Enable();

    // The run data's current segment; 0 before the save data is loaded.
    int CurrentWave() const;
    void SetCurrentWave(int wave);
    bool HasNextWave() const { return CurrentWave() + 1 < _segmentSetup.SegmentCount(); }
    bool CountingDownNextWave() const { return _countingDownNextWave; }
    const EnemySegmentsSetup& SegmentSetup() const { return _segmentSetup; }
    ITrigger* CurrentWaveTrigger() const { return _currentWaveTrigger; }

    template <class V>
    void Fields(V& v) {
        v("wavesBar", wavesBar);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRunService(IGameLevelManager* run);
    void HideBar();
    void OnRunFinished(RunResultType result);
    void OnCountdownExpired() { _countingDownNextWave = false; }
    void StopWaveWait();
    void ReleaseTrigger();
    engine::Routine WaveWait();

    EnemySegmentsSetup _segmentSetup;
    bool _countingDownNextWave = false;
    engine::RoutineHandle _waveWaitRoutine;
    ITrigger* _currentWaveTrigger = nullptr;
    // The run service listened to; dropped when it is replaced or this manager goes.
    IGameLevelManager* _run = nullptr;
};

} // namespace quarnis
