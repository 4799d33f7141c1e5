/*
 * Writes a level number into the assigned text as digits, and does nothing when no text is
 * assigned.
 */
#include "runs/ui/PlayerLevelDisplayController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayerLevelDisplayController, "Quarnis.PlayerLevelDisplayController", "Quarnis", AViewBehaviour);

void PlayerLevelDisplayController::SetLevel(int level) {
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(level));
}

} // namespace quarnis
