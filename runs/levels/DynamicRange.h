#pragma once
// Where a room variant or a unit may appear in a flow.

#include "engine/math/Vector2Int.h"

#include <algorithm>
#include <cmath>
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

    int Min() const { return rangeBounds.x; }
    int Max() const { return rangeBounds.y; }
    // The first interval; an empty list first gets one interval equal to the bounds.
    engine::Vector2Int& Dispersion() {
        if (dispersions.empty()) dispersions.push_back(rangeBounds);
        return dispersions.front();
    }
    void SetDispersion(engine::Vector2Int value) { Dispersion() = value; }

    // The authoring tools' edits (the game reads only ContainsStage). The scale becomes (0, val) and
    // every interval is cut to it.
    void UpdateDispersion(int val) {
        rangeBounds = {0, val};
        for (engine::Vector2Int& d : dispersions) {
            if (d.y > val) d.y = val;
            if (d.x < 0) d.x = 0;
        }
    }
    // Scales every interval from the old scale's max to `range`, then cuts them to (0, range). An old
    // scale whose max is not above 0 gives no ratio: the intervals are only cut.
    void StretchTo(int range) {
        const int oldMax = rangeBounds.y;
        if (oldMax > 0) {
            const float ratio = static_cast<float>(range) / static_cast<float>(oldMax);
            for (engine::Vector2Int& d : dispersions)
                d = {static_cast<int>(std::floor(ratio * static_cast<float>(d.x))),
                     static_cast<int>(std::floor(ratio * static_cast<float>(d.y)))};
        }
        UpdateDispersion(range);
    }

    template <class V>
    void Fields(V& v) {
        v("dispersions", dispersions);
        v("rangeBounds", rangeBounds);
    }
};

} // namespace quarnis
