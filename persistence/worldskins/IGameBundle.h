#pragma once
// What a run is played on, as the world skins see it: its id, its world skin and its level flow, whose
// colour grading depends on the run's next room. The runs' ILevelFlow is the whole flow; this side
// knows only the two members that the skins and the saved progress read.

#include "persistence/worldskins/AGameWorldSkin.h"

#include "core/extensions/ShaderSettings.h"

#include <memory>
#include <string>

namespace quarnis {

class IBundleLevelFlow {
public:
    virtual ~IBundleLevelFlow() = default;
    // The number of the flow's last room (its room count minus 1).
    virtual int LevelCount() const = 0;
    virtual ShaderSettings GetCurrentShaderSettings() const = 0;
};

class IGameBundle {
public:
    virtual ~IGameBundle() = default;
    virtual const std::string& UniqueID() const = 0;
    // None when the bundle has no world skin.
    virtual std::shared_ptr<AGameWorldSkin> WorldSkin() const = 0;
    // None when the bundle has no level flow.
    virtual const IBundleLevelFlow* LevelFlow() const = 0;
};

} // namespace quarnis
