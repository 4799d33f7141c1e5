/*
 * Builds and changes a range of worlds while keeping its ends in order. Input that would reverse
 * them is dropped silently, so callers that need to know must read the ends back.
 */
#include "meta/events/WorldRange.h"

#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

namespace quarnis {

WorldRange::WorldRange(std::shared_ptr<GameWorld> from, std::shared_ptr<GameWorld> to) {
    if (!InOrder(from.get(), to.get())) return;
    min = std::move(from);
    max = std::move(to);
}

void WorldRange::SetMin(std::shared_ptr<GameWorld> world) {
    // An empty end is in order with anything, so passing null clears this end.
    if (InOrder(world.get(), max.get())) min = std::move(world);
}

void WorldRange::SetMax(std::shared_ptr<GameWorld> world) {
    if (InOrder(min.get(), world.get())) max = std::move(world);
}

std::pair<int, int> WorldRange::Range() const { return {min ? min->WorldIndex() : 0, max ? max->WorldIndex() : 0}; }

void WorldRange::SetRange(std::pair<int, int> range) {
    // Equal indexes pass: 3 to 3 is a range of one index, while 5 to 3 changes nothing.
    if (range.second < range.first) return;
    const std::shared_ptr<GameWorldsDefinition> worlds = GameWorldsDefinition::Instance();
    min = worlds ? worlds->GetWorldByIndex(range.first, WorldDifficultySetting::Normal) : nullptr;
    max = worlds ? worlds->GetWorldByIndex(range.second, WorldDifficultySetting::Normal) : nullptr;
}

} // namespace quarnis
