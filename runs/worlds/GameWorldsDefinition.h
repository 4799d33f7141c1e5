#pragma once
// The worlds of the game in the global data: the tutorial world and the worlds of each difficulty in
// order.

#include "runs/worlds/GameWorld.h"

#include "persistence/globaldata/AGlobalDataObject.h"

#include <memory>
#include <vector>

namespace quarnis {

class GameWorldsDefinition : public AGlobalDataObject<GameWorldsDefinition> {
public:
    std::shared_ptr<GameWorld> tutorialGameWorld;
    std::vector<std::shared_ptr<GameWorld>> normalWorlds;
    std::vector<std::shared_ptr<GameWorld>> hardWorlds;

    template <class V>
    void Fields(V& v) {
        v("tutorialGameWorld", tutorialGameWorld);
        v("normalWorlds", normalWorlds);
        v("hardWorlds", hardWorlds);
    }
};

} // namespace quarnis
