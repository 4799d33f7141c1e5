/*
 * Builds worlds as in-memory assets, each with its own progress through a reward list, while one
 * currency and one level flow are shared by the worlds made from the same instance.
 */
#pragma once
// Worlds for the stage reward tests: a "Gold" currency and worlds of 20 rooms whose stage rewards give
// as much gold as their room.

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/worlds/GameWorld.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

struct StageRewardWorlds {
    std::shared_ptr<CurrencyDefinitionInt> gold = [] {
        auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        currency->SetUniqueID("Gold");
        return currency;
    }();
    // The vector has 21 entries so that its highest index is 20, which matches the room number at
    // which the tests see the stage text clamped.
    std::shared_ptr<LevelFlowDefinition> flow = [] {
        auto levels = engine::Asset::CreateInstance<LevelFlowDefinition>();
        levels->flow.resize(21);
        return levels;
    }();

    // T must be a world type whose shared pointer converts to GameWorld. Rewards keep the order of
    // the given rooms, so {5, 20} yields 5 gold and then 20.
    template <class T>
    std::shared_ptr<GameWorld> World(const std::string& id, int index, const std::vector<int>& rooms) const {
        auto world = engine::Asset::CreateInstance<T>();
        world->SetUniqueID(id);
        world->worldIndex = index;
        world->levelFlowDefinition = flow;
        world->stageRewards = engine::Asset::CreateInstance<StageRewardWorldDefinition>();
        for (int room : rooms)
            world->stageRewards->definitions.push_back(
                {room, std::make_shared<CurrencyIntRewardDefinition>(gold, room)});
        return world;
    }
};

} // namespace quarnis::test
