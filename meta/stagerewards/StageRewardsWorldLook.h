#pragma once
// A world as the world-skinned UI setters read it: its skin reference, translated name and index.

#include "runs/worlds/GameWorld.h"

#include "persistence/worldskins/IGameWorldLook.h"

#include <memory>
#include <string>

namespace quarnis {

class StageRewardsWorldLook : public IGameWorldLook {
public:
    explicit StageRewardsWorldLook(const GameWorld& world) : _world(world) {}
    std::shared_ptr<GameFactoryWorldSkinReference> WorldSkinReference() const override {
        return _world.gameWorldSkinReference;
    }
    std::string NameLocalized() const override { return _world.NameLocalized().ToString(); }
    int WorldIndex() const override { return _world.WorldIndex(); }

private:
    const GameWorld& _world;
};

} // namespace quarnis
