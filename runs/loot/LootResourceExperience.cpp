/*
 * Adds an orb's amount to the current experience of the running level's player character.
 */
#include "runs/loot/LootResourceExperience.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

namespace quarnis {

void LootResourceExperience::FakeLoot() {
    IGameLevelManager* run = Service<IGameLevelManager>();
    APlayer* player = run != nullptr ? run->Player() : nullptr;
    if (player == nullptr) return;
    // Added to the present value, so several orbs add up.
    player->SetCurrentExperience(player->CurrentExperience() + static_cast<float>(ExperienceAmount));
}

} // namespace quarnis
