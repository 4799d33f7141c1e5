#pragma once
// A component on a root object of a screen scene that loads further scenes and merges them into it.

#include "engine/routines/Routine.h"
#include "engine/scenes/Scene.h"

namespace quarnis {

class IAdditionalSceneLoader {
public:
    virtual ~IAdditionalSceneLoader() = default;
    virtual engine::Routine LoadAdditionalScenes(engine::Scene destinationScene) = 0;
};

} // namespace quarnis
