/*
 * Sets two things per star from its index: whether it is visible and whether its toggle is on.
 * With five stars, SetStars(3, 1) turns star 0 on, shows stars 1 and 2 switched off, and hides
 * stars 3 and 4.
 */
#include "equipment/screen/UpgradeStarsDisplay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(UpgradeStarsDisplay, "Quarnis.UpgradeStarsDisplay", "Quarnis", AViewBehaviour);

void UpgradeStarsDisplay::SetStars(int totalCount, int enabledCount) {
    for (std::size_t i = 0; i < starToggles.size(); ++i) {
        ToggleState* star = starToggles[i].Get();
        if (star == nullptr) continue;
        const int index = static_cast<int>(i);
        star->GetSceneObject()->SetActive(index < totalCount);
        star->SetState(index < enabledCount);
    }
}

} // namespace quarnis
