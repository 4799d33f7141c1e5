#pragma once
// One requirement of a tile sprite rule: the kind of tile wanted at a neighbour offset (none: any).

#include "runs/levels/TileType.h"

#include "engine/math/Vector2Int.h"

#include <memory>

namespace quarnis {

struct DirectionRequirementPair {
    engine::Vector2Int position;
    std::shared_ptr<TileType> type;

    engine::Vector2Int Position() const { return position; }
    const std::shared_ptr<TileType>& Type() const { return type; }

    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("type", type);
    }
};

} // namespace quarnis
