#pragma once
// The rules of a tile quarter in priority order.

#include "runs/levels/TileSpriteRule.h"

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <vector>

namespace quarnis {

class TileSpriteRulePack : public engine::Asset {
public:
    std::vector<TileSpriteRule> rules;

    // The sprite id of the first rule that matches; none when no rule does.
    std::shared_ptr<GameWorldTileSpriteID> FindMatchingRule(const TileNeighbours& neighbours) const;

    template <class V>
    void Fields(V& v) {
        v("rules", rules);
    }
};

} // namespace quarnis
