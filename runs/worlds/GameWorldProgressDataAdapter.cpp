/*
 * Reads and writes the saved progress of one world. Each setter takes a copy of the whole record,
 * changes it and stores it back, so the fields it does not touch keep their values. Changed unlock
 * and boss flags are also announced through the manager's signals, once the record is stored.
 */
#include "runs/worlds/GameWorldProgressDataAdapter.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/WorldProgressionSO.h"

#include "persistence/savedata/SaveData.h"

#include "core/services/SignalExtensions.h"

namespace quarnis {

// Keeps the world's address without owning it; the world owns this adapter and so outlives it.
GameWorldProgressDataAdapter::GameWorldProgressDataAdapter(GameModeManager* gameModeManager, GameWorld& world)
    : _gameModeManager(gameModeManager), _world(&world) {}

GameModeManager* GameWorldProgressDataAdapter::Manager() const { return _gameModeManager.Get(); }

WorldProgressData GameWorldProgressDataAdapter::GetProgress() const {
    if (!SaveData::IsLoaded()) return {};
    return SaveData::WorldProgress()->GetProgressForWorld(*_world);
}

// Ignored before save data is loaded: the load would replace it, or a write of it replace the file.
void GameWorldProgressDataAdapter::SetProgress(const WorldProgressData& record) {
    if (SaveData::IsLoaded()) SaveData::WorldProgress()->SetProgressForWorld(*_world, record);
}

void GameWorldProgressDataAdapter::SetMaxRoomReached(int value) {
    WorldProgressData record = GetProgress();
    record.MaxRoomReached = value;
    SetProgress(record);
}

void GameWorldProgressDataAdapter::SetMaxRoomRewardClaimed(int value) {
    WorldProgressData record = GetProgress();
    record.MaxRoomRewardClaimed = value;
    SetProgress(record);
}

void GameWorldProgressDataAdapter::SetUnlocked(bool value) {
    WorldProgressData record = GetProgress();
    const bool before = record.Unlocked;
    record.Unlocked = value;
    SetProgress(record);
    // Without loaded save data the write above was dropped, so there is no change to announce.
    if (before == value || !SaveData::IsLoaded()) return;
    if (GameModeManager* manager = Manager()) SignalExtensions::DispatchOnEOF(manager->UnlockedWorldsChanged());
}

void GameWorldProgressDataAdapter::SetFinalBossKilled(bool value) {
    WorldProgressData record = GetProgress();
    const bool before = record.FinalBossKilled;
    const ILevelFlow* flow = _world->LevelFlow();
    // One past the flow's last level: 50 levels give 51, and a world without a flow gives 1.
    record.MaxRoomReached = (flow != nullptr ? flow->LevelCount() : 0) + 1;
    record.FinalBossKilled = value;
    SetProgress(record);
    if (before == value || !SaveData::IsLoaded()) return;
    // Dispatched directly, so OnWorldFinished can unlock the next world before this call returns.
    if (GameModeManager* manager = Manager()) manager->WorldFinished().Dispatch(_world);
}

} // namespace quarnis
