/*
 * Turns a difficulty into a number of stars and switches the star objects to match. Each call sets
 * both the lit and the unlit ones, so a lower difficulty puts out stars lit before.
 */
#include "menus/widgets/DifficultyDisplay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstddef>

namespace quarnis {

ENGINE_REGISTER_TYPE(DifficultyDisplay, "Quarnis.DifficultyDisplay", "Quarnis", AViewBehaviour);

int DifficultyDisplay::StarCount(EventDifficulty difficulty) {
    switch (difficulty) {
    case EventDifficulty::VeryEasy: return 1;
    case EventDifficulty::Easy: return 2;
    case EventDifficulty::Medium: return 3;
    case EventDifficulty::Hard: return 4;
    case EventDifficulty::VeryHard: return 5;
    }
    // Reached only by a value outside the cases above.
    return 0;
}

void DifficultyDisplay::SetDifficulty(EventDifficulty difficulty) {
    const auto lit = static_cast<std::size_t>(StarCount(difficulty));
    // Medium gives 3, so indexes 0 to 2 go on and the rest off; empty slots are skipped but still
    // count as a position.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::SceneObject* star = stars[i].Get()) star->SetActive(i < lit);
}

} // namespace quarnis
