#pragma once
// The generic bundle: a run played on a given world skin and level flow, with an id and a name of its
// own, for callers that need a bundle that is not a world.

#include "runs/levels/ILevelFlow.h"

#include "persistence/worldskins/AGameWorldSkin.h"
#include "persistence/worldskins/IGameBundle.h"

#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class SimpleGameBundle : public IGameBundle {
public:
    SimpleGameBundle(std::shared_ptr<AGameWorldSkin> worldSkin, std::shared_ptr<ILevelFlow> levelFlow)
        : _worldSkin(std::move(worldSkin)), _levelFlow(std::move(levelFlow)) {}
    SimpleGameBundle(std::string uniqueID, platform::localisation::LocalizedString nameLocalized,
                     std::shared_ptr<AGameWorldSkin> worldSkin, std::shared_ptr<ILevelFlow> levelFlow)
        : _uniqueID(std::move(uniqueID)), _nameLocalized(std::move(nameLocalized)), _worldSkin(std::move(worldSkin)),
          _levelFlow(std::move(levelFlow)) {}

    const std::string& UniqueID() const override { return _uniqueID; }
    std::shared_ptr<AGameWorldSkin> WorldSkin() const override { return _worldSkin; }
    const ILevelFlow* LevelFlow() const override { return _levelFlow.get(); }

    void SetUniqueID(std::string value) { _uniqueID = std::move(value); }
    const platform::localisation::LocalizedString& NameLocalized() const { return _nameLocalized; }
    void SetNameLocalized(platform::localisation::LocalizedString value) { _nameLocalized = std::move(value); }
    void SetWorldSkin(std::shared_ptr<AGameWorldSkin> value) { _worldSkin = std::move(value); }
    // The flow lives as long as the bundle holds it.
    const std::shared_ptr<ILevelFlow>& GetLevelFlow() const { return _levelFlow; }
    void SetLevelFlow(std::shared_ptr<ILevelFlow> value) { _levelFlow = std::move(value); }

private:
    std::string _uniqueID;
    platform::localisation::LocalizedString _nameLocalized;
    std::shared_ptr<AGameWorldSkin> _worldSkin;
    std::shared_ptr<ILevelFlow> _levelFlow;
};

} // namespace quarnis
