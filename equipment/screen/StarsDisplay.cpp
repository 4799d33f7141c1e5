/*
 * Shows the stars whose index is below the count and hides the others. Empty references are
 * skipped, and a count of 0 or less hides the whole row.
 */
#include "equipment/screen/StarsDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(StarsDisplay, "Quarnis.StarsDisplay", "Quarnis", AViewBehaviour);

void StarsDisplay::SetStars(int count) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::SceneObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < count);
}

} // namespace quarnis
