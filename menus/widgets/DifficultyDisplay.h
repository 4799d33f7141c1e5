#pragma once
// An event's difficulty as a row of stars: one to five lit, none for a value it does not know.

#include "meta/events/EventDifficulty.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace quarnis {

class DifficultyDisplay : public AViewBehaviour {
public:
    // In order: the i-th is lit for difficulties of i + 1 stars and more.
    std::vector<engine::Ref<engine::SceneObject>> stars;

    void SetDifficulty(EventDifficulty difficulty);
    static int StarCount(EventDifficulty difficulty);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("stars", stars);
    }
};

} // namespace quarnis
