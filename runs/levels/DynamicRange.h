#pragma once
// Where a room variant or a unit may appear in a flow.

#include "engine/math/Vector2Int.h"

#include <algorithm>
#include <vector>

namespace quarnis {

// Inclusive room intervals on a scale of rooms.
class DynamicRange {
public:
    // (min, max) pairs.
    std::vector<engine::Vector2Int> dispersions;
    engine::Vector2Int rangeBounds;

    DynamicRange() = default;
    explicit DynamicRange(int lvlCount) : dispersions{{0, lvlCount}}, rangeBounds{0, lvlCount} {}

    bool ContainsStage(int stage) const {
        return std::any_of(dispersions.begin(), dispersions.end(),
                           [stage](const engine::Vector2Int& d) { return d.x <= stage && stage <= d.y; });
    }

    template <class V>
    void Fields(V& v) {
        v("dispersions", dispersions);
        v("rangeBounds", rangeBounds);
    }
};

} // namespace quarnis
