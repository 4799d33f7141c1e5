#pragma once
// Spreads items over several horizontal rows, top to bottom: items are placed under Root, and
// UpdateItemPositions moves them into as many rows as they need, at most maxItemsOnLine a row, the last
// row topped up to minItemsOnLine from the one before. Rows past the last line stay hidden.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Transform.h"

#include <vector>

namespace quarnis {

class MultilineGroup : public engine::ScriptBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::Transform> _Root;
    // The rows, top to bottom.
    std::vector<engine::Ref<engine::Transform>> groups;
    int maxItemsOnLine = 4;
    int minItemsOnLine = 2;

    engine::Transform* Root() const { return _Root.Get(); }

    // Every row hidden, then the items moved into the rows they need. With more items than the rows
    // can hold (or no room on a line at all) every row stays hidden and nothing moves.
    void UpdateItemPositions();
    // The children of Root, then those of each row in row order; children that layouts leave out are
    // not items.
    std::vector<engine::Transform*> GetAllChildren() const;

    template <class V>
    void Fields(V& v) {
        v("_Root", _Root);
        v("groups", groups);
        v("maxItemsOnLine", maxItemsOnLine);
        v("minItemsOnLine", minItemsOnLine);
    }
};

} // namespace quarnis
