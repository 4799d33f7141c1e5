#pragma once
// What a run is played on, as the world skins see it: its world skin and its level flow, whose
// colour grading depends on the run's next room.

#include "persistence/worldskins/AGameWorldSkin.h"

#include "core/extensions/ShaderSettings.h"

#include <memory>

namespace quarnis {

class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;
    // The number of the flow's last room (its room count minus 1).
    virtual int LevelCount() const = 0;
    virtual ShaderSettings GetCurrentShaderSettings() const = 0;
};

class IGameBundle {
public:
    virtual ~IGameBundle() = default;
    // None when the bundle has no world skin.
    virtual std::shared_ptr<AGameWorldSkin> WorldSkin() const = 0;
    // None when the bundle has no level flow.
    virtual const ILevelFlow* LevelFlow() const = 0;
};

} // namespace quarnis
