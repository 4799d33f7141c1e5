#pragma once
// The root of a room layout template: its path-finding graph, its exit and the anchor under which
// room objects are placed.

#include "runs/levels/LevelExit.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "combat/units/Collider2DEvents.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "platform/pathfinding/GridGraph.h"

namespace quarnis {

class LevelMap : public ParentViewBehaviour {
public:
    engine::Ref<platform::pathfinding::GridGraph> pathGraph;
    engine::Ref<LevelExit> levelExit;
    engine::Ref<engine::Transform> mapRoot;
    // Authored; not read at run time.
    engine::Ref<Collider2DEvents> roomCenter;

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("pathGraph", pathGraph);
        v("levelExit", levelExit);
        v("mapRoot", mapRoot);
        v("roomCenter", roomCenter);
    }
};

} // namespace quarnis
