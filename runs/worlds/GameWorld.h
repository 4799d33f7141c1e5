#pragma once
// A world definition: its save id, its place among the worlds, its ambient music and its progress,
// kept for the session until the world progress save comes with the worlds.

#include "persistence/savedata/IGameWorld.h"
#include "persistence/savedata/IWorldProgressData.h"

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

class GameWorldProgressDataAdapter : public IWorldProgressData {
public:
    int MaxRoomReached() const override { return _maxRoomReached; }
    void SetMaxRoomReached(int value) override { _maxRoomReached = value; }
    bool Unlocked() const override { return _unlocked; }
    void SetUnlocked(bool value) { _unlocked = value; }
    bool FinalBossKilled() const override { return _finalBossKilled; }
    void SetFinalBossKilled(bool value) { _finalBossKilled = value; }

private:
    int _maxRoomReached = 0;
    bool _unlocked = false;
    bool _finalBossKilled = false;
};

class GameWorld : public engine::Asset, public IGameWorld {
public:
    int worldIndex = 0;

    const std::string& WorldSaveID() const override { return _SaveID; }
    GameWorldProgressDataAdapter* ProgressData() override { return &_progress; }
    // The sound group of the world's in-run ambient music.
    std::string AmbientMusic() const override { return _ambientMusic; }

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("worldIndex", worldIndex);
        v("AmbientMusic", _ambientMusic);
    }

private:
    std::string _SaveID;
    std::string _ambientMusic;
    GameWorldProgressDataAdapter _progress;
};

} // namespace quarnis
