#pragma once
// A world's way to its progress record in the world-progress save: every read goes to the save object
// (all zero before save data is loaded), every write stores the whole record and raises the worlds
// service's signals.

#include "runs/worlds/WorldProgressData.h"

#include "persistence/savedata/IWorldProgressData.h"

#include "engine/core/Ref.h"

namespace quarnis {

class GameModeManager;
class GameWorld;

class GameWorldProgressDataAdapter : public IWorldProgressData {
public:
    GameWorldProgressDataAdapter(GameModeManager* gameModeManager, GameWorld& world);

    WorldProgressData GetProgress() const;
    // Ignored before save data is loaded.
    void SetProgress(const WorldProgressData& record);

    int MaxRoomReached() const override { return GetProgress().MaxRoomReached; }
    void SetMaxRoomReached(int value) override;
    int MaxRoomRewardClaimed() const { return GetProgress().MaxRoomRewardClaimed; }
    void SetMaxRoomRewardClaimed(int value);
    bool Unlocked() const override { return GetProgress().Unlocked; }
    // UnlockedWorldsChanged at the end of the frame when the flag changes.
    void SetUnlocked(bool value);
    bool FinalBossKilled() const override { return GetProgress().FinalBossKilled; }
    // Also stores MaxRoomReached = the flow's LevelCount + 1; WorldFinished at once when the flag changes.
    void SetFinalBossKilled(bool value);

    // The service the adapter was made for; empty once it is destroyed.
    GameModeManager* Manager() const;

private:
    engine::Ref<GameModeManager> _gameModeManager;
    GameWorld* _world;
};

} // namespace quarnis
