#pragma once
// Lays its direct children out in a world grid every frame: countInRow columns along +x, rows along
// +y, from its own world position; z stays its own. A countInRow of 1 or less gives one column.

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Vector2.h"

namespace quarnis {

class GridLayout3D : public engine::ScriptBehaviour {
public:
    int countInRow = 5;
    engine::Vector2 spacing{5.0f, 5.0f};
    // The children found at the last layout.
    int ChildrenCount = 0;

    void Layout();

    template <class V>
    void Fields(V& v) {
        v("countInRow", countInRow);
        v("spacing", spacing);
    }

protected:
    void Update() override { Layout(); }
};

} // namespace quarnis
