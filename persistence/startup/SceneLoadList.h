#pragma once
// The asset that lists the scenes the scene-list loader loads, in order.

#include "persistence/startup/SceneSetup.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace quarnis {

class SceneLoadList : public engine::Asset {
public:
    std::vector<SceneSetup> ScenesToLoad;

    template <class V>
    void Fields(V& v) {
        v("ScenesToLoad", ScenesToLoad);
    }
};

} // namespace quarnis
