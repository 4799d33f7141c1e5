#pragma once
// The scene objects shown in one named state.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace quarnis {

struct SceneObjectItem {
    std::string StateID;
    std::vector<engine::Ref<engine::SceneObject>> Targets;

    // Every non-empty target.
    void SetActive(bool active) const;

    template <class V>
    void Fields(V& v) {
        v("StateID", StateID);
        v("Targets", Targets);
    }
};

} // namespace quarnis
