/*
 * Turns each trigger into one heal of the character that the level service holds at that moment.
 */
#include "runs/skills/HealBehaviour.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "core/services/Services.h"

namespace quarnis {

void HealBehaviour::OnTriggered() {
    IGameLevelManager* level = Service<IGameLevelManager>();
    APlayer* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr) return;
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    // Without the stat only the authored part counts. With a recovery of 5 and healPercentage 20
    // the heal is 25 percent.
    const float recovery = stats && stats->HealthRecovery() ? stats->HealthRecovery()->CurrentValue() : 0.0f;
    player->HealPercentage(recovery + static_cast<float>(healPercentage));
}

} // namespace quarnis
