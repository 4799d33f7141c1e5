#pragma once
// Every world requirement holds, checked in order up to the first failure; an empty list is true.

#include "persistence/conditions/ICondition.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

// Holds when the world's progress is unlocked and, with WorldCompleted, its final boss was killed, or
// else its highest room reached less one is at least RoomReached. Without a world (or a world that is
// not a game world) it does not hold.
struct WorldRequirement {
    std::shared_ptr<engine::Asset> World;
    bool WorldCompleted = false;
    int RoomReached = 0;

    bool IsFulfilled() const;

    // Equal by world.
    friend bool operator==(const WorldRequirement& a, const WorldRequirement& b) { return a.World == b.World; }
    std::size_t GetHashCode() const;
    // The world's save id; empty without one.
    std::string ToString() const;

    template <class V>
    void Fields(V& v) {
        v("World", World);
        v("WorldCompleted", WorldCompleted);
        v("RoomReached", RoomReached);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

class WorldCompletedCondition : public ICondition {
public:
    std::vector<WorldRequirement> requirements;

    bool Evaluate() override;

    template <class V>
    void Fields(V& v) {
        v("requirements", requirements);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
