#pragma once
// A row of stars of which the first `totalCount` show and the first `enabledCount` of those are on.

#include "view/behaviours/AViewBehaviour.h"
#include "view/states/ToggleState.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class UpgradeStarsDisplay : public AViewBehaviour {
public:
    std::vector<engine::Ref<ToggleState>> starToggles;

    void SetStars(int totalCount, int enabledCount);

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("starToggles", starToggles);
    }
};

} // namespace quarnis
