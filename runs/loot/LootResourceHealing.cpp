/*
 * Heals the running level's player character by a percentage built from a stat and the drop.
 */
#include "runs/loot/LootResourceHealing.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "core/services/Services.h"

namespace quarnis {

void LootResourceHealing::FakeLoot() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    APlayer* player = run != nullptr ? run->Player() : nullptr;
    if (player == nullptr) return;
    float recovery = 0.0f;
    // Either the stat set or its recovery entry may be absent; a recovery of 5 with a drop of 20
    // heals 25 percent.
    if (const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance())
        if (stats->HealthRecovery()) recovery = stats->HealthRecovery()->CurrentValue();
    player->HealPercentage(recovery + static_cast<float>(HealPercentage));
}

} // namespace quarnis
