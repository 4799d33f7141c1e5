#pragma once
// The mode of a wave room: the enemies come in waves from the run screen's wave manager, each wave's
// multipliers are those of its segment, and the room is cleared once the last wave is released and dead.

#include "runs/levels/LevelMode.h"

#include "engine/core/Ref.h"

namespace quarnis {

class EnemyWaveManager;
class IGameLevelManager;

class WavesLevelMode : public LevelMode {
public:
    // Starts listening for the room's start of play.
    explicit WavesLevelMode(EnemyWaveManager* waveManager);
    ~WavesLevelMode() override;

    void Dispose() override;
    float GetCurrentDmgMultiplier() const override;
    float GetCurrentHpMultiplier() const override;
    // While wave enemies are left to come and none is alive the next wave is started and the answer is
    // false; otherwise all registered enemies are dead.
    bool CheckIfLevelCleared() override;
    void Disable() override;

    int CurrentWave() const;
    bool CanStartNewWave() const { return _canStartNewWave; }

private:
    void OnRoomStart();
    void StopListening();

    engine::Ref<EnemyWaveManager> _waveManager;
    bool _canStartNewWave = false;
    // The run service listened to, while it is registered.
    IGameLevelManager* _run = nullptr;
};

} // namespace quarnis
