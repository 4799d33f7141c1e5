#pragma once
// One run through a world: the room types in order. The room pools, difficulty and grading come with
// the room selection.

#include "runs/levels/RoomType.h"

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/worldskins/IGameBundle.h"

#include <vector>

namespace quarnis {

struct LevelType {
    RoomType roomType = RoomType::CombatRoom;
    // Authored; not read at run time.
    bool incrementDifficulty = false;

    template <class V>
    void Fields(V& v) {
        v("roomType", roomType);
        v("incrementDifficulty", incrementDifficulty);
    }
};

class LevelFlowDefinition : public SavedDefinition, public ILevelFlow {
public:
    std::vector<LevelType> flow;

    // The number of the last room: the room count minus 1.
    int LevelCount() const override { return static_cast<int>(flow.size()) - 1; }
    ShaderSettings GetCurrentShaderSettings() const override { return {}; }

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("flow", flow);
    }
};

} // namespace quarnis
