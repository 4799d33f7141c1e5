/*
 * Tests set the public fields directly and the overrides hand them back, so a case is prepared
 * without any save file or scene.
 */
#pragma once
// Stand-ins for the worlds service, a world and its progress record, for the save objects and
// conditions that read them.

#include "persistence/savedata/IGameModeService.h"
#include "persistence/savedata/IGameWorld.h"
#include "persistence/savedata/IWorldProgressData.h"

#include "engine/assets/Asset.h"

#include <string>

namespace quarnis::test {

struct FakeWorldProgress : IWorldProgressData {
    int maxRoomReached = 0;
    bool unlocked = false;
    bool finalBossKilled = false;

    int MaxRoomReached() const override { return maxRoomReached; }
    void SetMaxRoomReached(int value) override { maxRoomReached = value; }
    bool Unlocked() const override { return unlocked; }
    bool FinalBossKilled() const override { return finalBossKilled; }
};

class FakeGameWorld : public engine::Asset, public IGameWorld {
public:
    std::string saveId = "world";
    std::string ambientMusic;
    FakeWorldProgress progress;

    const std::string& WorldSaveID() const override { return saveId; }
    // The record is a member of this object, so the pointer is valid as long as the world lives
    // and must not be deleted by the caller.
    IWorldProgressData* ProgressData() override { return &progress; }
    std::string AmbientMusic() const override { return ambientMusic; }
};

class FakeGameModes : public IGameModeService {
public:
    int calls = 0;
    IGameWorld* world = nullptr;

    // The call is counted and nothing else changes.
    void SetTutorialCompleted() override { ++calls; }
    // Null until a test sets a world, which stays owned by that test.
    IGameWorld* CurrentWorld() override { return world; }
};

} // namespace quarnis::test
