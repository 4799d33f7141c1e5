#pragma once
// The worlds of the game in the global data: the tutorial world, every world, and the worlds of each
// difficulty in play order. A loaded definition lists at least one normal and one hard world.

#include "runs/worlds/GameWorld.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class FieldReader;
}

namespace quarnis {

class GameWorldsDefinition : public AGlobalDataObject<GameWorldsDefinition> {
public:
    using WorldList = std::vector<std::shared_ptr<GameWorld>>;

    std::shared_ptr<GameWorld> tutorialGameWorld;
    WorldList allWorlds;
    WorldList normalWorlds;
    WorldList hardWorlds;

    const std::shared_ptr<GameWorld>& TutorialGameWorld() const { return tutorialGameWorld; }
    const WorldList& AllWorlds() const { return allWorlds; }
    const WorldList& NormalWorlds() const { return normalWorlds; }
    const WorldList& HardWorlds() const { return hardWorlds; }

    // The first world of its list; std::out_of_range for an empty list.
    const std::shared_ptr<GameWorld>& DefaultNormalWorld() const;
    const std::shared_ptr<GameWorld>& DefaultHardWorld() const;
    // std::out_of_range naming "difficultySetting" for a value outside the enumeration.
    const WorldList& GetWorlds(WorldDifficultySetting difficultySetting) const;
    const std::shared_ptr<GameWorld>& GetDefaultWorld(WorldDifficultySetting difficultySetting) const;
    // The first world of that list with the index, or none.
    std::shared_ptr<GameWorld> GetWorldByIndex(int index, WorldDifficultySetting difficultySetting) const;
    // (smallest, largest) world index of the list; (largest int, smallest int) for an empty list.
    std::pair<int, int> GetWorldsIndexRange(WorldDifficultySetting difficultySetting) const;

    template <class V>
    void Fields(V& v) {
        v("tutorialGameWorld", tutorialGameWorld);
        v("allWorlds", allWorlds);
        v("normalWorlds", normalWorlds);
        v("hardWorlds", hardWorlds);
    }
    // An empty normal or hard list is refused at load: the default worlds of a new save come from them.
    void CheckRead(engine::FieldReader& reader) const;
};

} // namespace quarnis
