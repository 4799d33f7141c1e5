#pragma once
// A range of worlds by world index, either end of which may be empty: an empty lower end admits every
// world, an empty upper end none. The setters keep max's index at or above min's.

#include "runs/worlds/GameWorld.h"

#include <memory>
#include <utility>

namespace quarnis {

class WorldRange {
public:
    std::shared_ptr<GameWorld> min;
    std::shared_ptr<GameWorld> max;

    WorldRange() = default;
    // Both ends only when they are in order (or either is empty); else the range stays empty.
    WorldRange(std::shared_ptr<GameWorld> from, std::shared_ptr<GameWorld> to);

    const std::shared_ptr<GameWorld>& Min() const { return min; }
    const std::shared_ptr<GameWorld>& Max() const { return max; }
    // Ignored when it would put min above max.
    void SetMin(std::shared_ptr<GameWorld> world);
    // Ignored when it would put max below min.
    void SetMax(std::shared_ptr<GameWorld> world);
    // The ends' world indexes, 0 for an empty end.
    std::pair<int, int> Range() const;
    // The normal worlds of those indexes (an index without a world leaves that end empty); nothing when
    // the second is below the first.
    void SetRange(std::pair<int, int> range);

    bool Contains(const GameWorld* world) const {
        if (world == nullptr || !max) return false;
        const bool fromMin = !min || world == min.get() || world->WorldIndex() >= min->WorldIndex();
        return fromMin && (world == max.get() || world->WorldIndex() <= max->WorldIndex());
    }

    template <class V>
    void Fields(V& v) {
        v("min", min);
        v("max", max);
    }

private:
    static bool InOrder(const GameWorld* from, const GameWorld* to) {
        return from == nullptr || to == nullptr || to->WorldIndex() >= from->WorldIndex();
    }
};

} // namespace quarnis
