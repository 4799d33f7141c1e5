#pragma once
// A range of worlds by world index, either end of which may be empty: an empty lower end admits every
// world, an empty upper end none.

#include "runs/worlds/GameWorld.h"

#include <memory>

namespace quarnis {

class WorldRange {
public:
    std::shared_ptr<GameWorld> min;
    std::shared_ptr<GameWorld> max;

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
};

} // namespace quarnis
