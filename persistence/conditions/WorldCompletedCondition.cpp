/*
 * Checks requirements against live world progress, treating a missing world, missing progress or a
 * locked world as not fulfilled.
 */
#include "persistence/conditions/WorldCompletedCondition.h"

#include "persistence/savedata/IGameWorld.h"

#include <functional>

namespace quarnis {

bool WorldRequirement::IsFulfilled() const {
    auto* world = dynamic_cast<IGameWorld*>(World.get());
    IWorldProgressData* progress = world != nullptr ? world->ProgressData() : nullptr;
    if (progress == nullptr || !progress->Unlocked()) return false;
    if (WorldCompleted) return progress->FinalBossKilled();
    // With RoomReached 5, a highest room of 6 passes (5 >= 5) and 5 fails (4 >= 5).
    return progress->MaxRoomReached() - 1 >= RoomReached;
}

// Hashes the pointer alone to agree with operator==, which ignores WorldCompleted and RoomReached.
std::size_t WorldRequirement::GetHashCode() const { return World ? std::hash<const void*>{}(World.get()) : 0; }

std::string WorldRequirement::ToString() const {
    const auto* world = dynamic_cast<const IGameWorld*>(World.get());
    return world != nullptr ? world->WorldSaveID() : std::string();
}

bool WorldCompletedCondition::Evaluate() {
    for (const WorldRequirement& requirement : requirements)
        if (!requirement.IsFulfilled()) return false;
    return true;
}

} // namespace quarnis
