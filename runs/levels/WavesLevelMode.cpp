/*
 * Runs a room's waves on two triggers. The run service's start-of-play signal opens the gate and
 * asks the wave manager for the first wave; after that, each clear check with nobody left alive
 * asks for the next one. The manager is held by reference and may vanish, in which case the wave
 * counts as 0 and no wave is started.
 */
#include "runs/levels/WavesLevelMode.h"

#include "runs/levels/EnemyWaveManager.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

namespace quarnis {

namespace {

using Action = base::signals::Signal<>::Callback;

} // namespace

WavesLevelMode::WavesLevelMode(EnemyWaveManager* waveManager) : _waveManager(waveManager) {
    _run = Service<IGameLevelManager>();
    if (_run != nullptr) _run->StartGamePlay().AddListener(Action::Bind(this, &WavesLevelMode::OnRoomStart));
}

WavesLevelMode::~WavesLevelMode() { StopListening(); }

// Both Dispose and the destructor come here; _run is emptied at the end, so the second call does
// nothing.
void WavesLevelMode::StopListening() {
    // Only a run service still registered is known to be alive.
    if (_run != nullptr && Service<IGameLevelManager>() == _run)
        _run->StartGamePlay().RemoveListener(Action::Bind(this, &WavesLevelMode::OnRoomStart));
    _run = nullptr;
}

void WavesLevelMode::Dispose() {
    Disable();
    StopListening();
}

int WavesLevelMode::CurrentWave() const {
    const EnemyWaveManager* manager = _waveManager.Get();
    return manager != nullptr ? manager->CurrentWave() : 0;
}

float WavesLevelMode::GetCurrentDmgMultiplier() const { return FlowDmgMultiplier(CurrentWave()); }

float WavesLevelMode::GetCurrentHpMultiplier() const { return FlowHpMultiplier(CurrentWave()); }

void WavesLevelMode::OnRoomStart() {
    _canStartNewWave = true;
    if (EnemyWaveManager* manager = _waveManager.Get()) manager->TryStartWave();
}

bool WavesLevelMode::CheckIfLevelCleared() {
    EnemyWaveManager* manager = _waveManager.Get();
    // The flag keeps a clear check made before the start of play from releasing a wave early, when
    // no enemy is alive yet.
    if (!AnyAliveEnemies() && manager != nullptr && manager->HasNextWave() && _canStartNewWave) {
        manager->TryStartWave();
        return false;
    }
    return AllEnemiesDead();
}

void WavesLevelMode::Disable() {
    if (EnemyWaveManager* manager = _waveManager.Get()) manager->Disable();
}

} // namespace quarnis
