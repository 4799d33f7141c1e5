/*
 * Answers which worlds a difficulty offers: its whole list, its default world, a world by index,
 * or the span of its indexes. These queries read the normal or the hard list; allWorlds and the
 * tutorial world play no part here. CheckRead refuses an empty list while a definition is read,
 * and the default getters throw for a list that is empty all the same.
 */
#include "runs/worlds/GameWorldsDefinition.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/FieldReader.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldsDefinition, "Quarnis.GameWorldsDefinition", "Quarnis", engine::Asset);

namespace {

const std::shared_ptr<GameWorld>& First(const GameWorldsDefinition::WorldList& list, const char* name) {
    if (list.empty()) throw std::out_of_range(std::string("GameWorldsDefinition: ") + name + " is empty");
    return list.front();
}

} // namespace

const std::shared_ptr<GameWorld>& GameWorldsDefinition::DefaultNormalWorld() const {
    return First(normalWorlds, "normalWorlds");
}

const std::shared_ptr<GameWorld>& GameWorldsDefinition::DefaultHardWorld() const {
    return First(hardWorlds, "hardWorlds");
}

const GameWorldsDefinition::WorldList& GameWorldsDefinition::GetWorlds(WorldDifficultySetting difficultySetting) const {
    switch (difficultySetting) {
    case WorldDifficultySetting::Normal: return normalWorlds;
    case WorldDifficultySetting::Hard: return hardWorlds;
    }
    // Reached only by a number cast to the enumeration: a value of 2 throws with the text
    // "difficultySetting: 2".
    throw std::out_of_range("difficultySetting: " + std::to_string(static_cast<int>(difficultySetting)));
}

const std::shared_ptr<GameWorld>&
GameWorldsDefinition::GetDefaultWorld(WorldDifficultySetting difficultySetting) const {
    switch (difficultySetting) {
    case WorldDifficultySetting::Normal: return DefaultNormalWorld();
    case WorldDifficultySetting::Hard: return DefaultHardWorld();
    }
    throw std::out_of_range("difficultySetting: " + std::to_string(static_cast<int>(difficultySetting)));
}

std::shared_ptr<GameWorld> GameWorldsDefinition::GetWorldByIndex(int index,
                                                                 WorldDifficultySetting difficultySetting) const {
    // Matches the world's own worldIndex, not its position in the list; null entries are passed
    // over.
    for (const std::shared_ptr<GameWorld>& world : GetWorlds(difficultySetting))
        if (world && world->worldIndex == index) return world;
    return nullptr;
}

std::pair<int, int> GameWorldsDefinition::GetWorldsIndexRange(WorldDifficultySetting difficultySetting) const {
    // Starts inverted so that the first world replaces both ends: indexes 3, 1, 2 end as (1, 3). A
    // list of nothing but null entries keeps the inverted pair, so first > second means no world
    // was found.
    std::pair<int, int> range{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (const std::shared_ptr<GameWorld>& world : GetWorlds(difficultySetting)) {
        if (!world) continue;
        range.first = std::min(range.first, world->worldIndex);
        range.second = std::max(range.second, world->worldIndex);
    }
    return range;
}

void GameWorldsDefinition::CheckRead(engine::FieldReader& reader) const {
    // Tests only for emptiness: a list holding a single null entry passes, so loops over the
    // worlds need their null checks.
    for (const auto& [name, list] : {std::pair<const char*, const WorldList*>{"normalWorlds", &normalWorlds},
                                     std::pair<const char*, const WorldList*>{"hardWorlds", &hardWorlds}}) {
        if (!list->empty()) continue;
        engine::FieldReader::FieldScope scope(reader, name);
        reader.Fail("the list has no world; each difficulty needs at least one");
    }
}

} // namespace quarnis
