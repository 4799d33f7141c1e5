#pragma once
// What the room loading announces once a room is prepared.

#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomType.h"

#include <memory>
#include <vector>

namespace quarnis {

class Enemy;
class ILevelFlow;

struct RoomInfo {
    std::shared_ptr<quarnis::LevelVariantSO> LevelVariantSO;
    const ILevelFlow* LevelFlowDefinition = nullptr;
    // The run service's enemies when the room was prepared.
    std::vector<Enemy*> StartingEnemies;
    quarnis::RoomType RoomType = quarnis::RoomType::CombatRoom;
};

} // namespace quarnis
