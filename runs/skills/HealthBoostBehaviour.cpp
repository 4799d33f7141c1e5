/*
 * Turns each trigger into one health boost, sized by the health stat as it stands at that moment.
 */
#include "runs/skills/HealthBoostBehaviour.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "core/services/Services.h"

#include <cmath>

namespace quarnis {

void HealthBoostBehaviour::OnTriggered() {
    IGameLevelManager* level = Service<IGameLevelManager>();
    APlayer* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr) return;
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    const float health = stats && stats->Health() ? stats->Health()->CurrentValue() : 0.0f;
    // A health stat of 250 and a boost of 15 give 37.5, passed on as 37. Without the stat the
    // boost is 0.
    player->BoostHP(static_cast<int>(std::floor(health * static_cast<float>(boostPercentage) / 100.0f)));
}

} // namespace quarnis
