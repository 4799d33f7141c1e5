#pragma once
// A test component for laying objects out: its direct children on a grid, and switching off the
// selection highlights below it. Nothing in the game uses it.

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

class TestScript : public engine::ScriptBehaviour {
public:
    // The grid spacing.
    engine::Vector2 size;

    // Child i goes to the world position (size.x * (i mod columns), size.y * (i div columns), 0) with
    // floor(sqrt(child count)) columns.
    void SetOnGrid();
    // Deactivates every object named "SelectionHighlight" of this hierarchy, this object and inactive
    // descendants included.
    void Fix();
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
