#pragma once
// A level flow a daily task may be played on, with its world skin, its weight in the draw and the
// worlds of the players it is for.

#include "meta/events/WorldRange.h"

#include "runs/levels/LevelFlowDefinition.h"

#include "persistence/skins/GameFactoryWorldSkinReference.h"
#include "persistence/worldskins/AGameWorldSkin.h"

#include <memory>

namespace quarnis {

class FlowDefinitionPreset {
public:
    std::shared_ptr<LevelFlowDefinition> flow;
    std::shared_ptr<GameFactoryWorldSkinReference> skinReference;
    float weight = 1.0f;
    WorldRange worldRange;

    // None without a reference.
    std::shared_ptr<AGameWorldSkin> Skin() const { return skinReference ? skinReference->Current() : nullptr; }

    template <class V>
    void Fields(V& v) {
        v("flow", flow);
        v("skinReference", skinReference);
        v("weight", weight);
        v("worldRange", worldRange);
    }
};

} // namespace quarnis
