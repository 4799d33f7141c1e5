#pragma once
// A row of stars of which the first `count` show.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace quarnis {

class StarsDisplay : public AViewBehaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> stars;

    void SetStars(int count);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("stars", stars);
    }
};

} // namespace quarnis
