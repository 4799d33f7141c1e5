#pragma once
// What the room selector tells when a room is prepared: the variant, the current flow, the enemies
// the room starts with and the room's type.

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomType.h"

#include <memory>
#include <vector>

namespace quarnis {

class Enemy;

struct RoomInfo {
    std::shared_ptr<quarnis::LevelVariantSO> LevelVariantSO;
    const ILevelFlow* LevelFlowDefinition = nullptr;
    std::vector<Enemy*> StartingEnemies;
    quarnis::RoomType RoomType = quarnis::RoomType::None;
};

} // namespace quarnis
