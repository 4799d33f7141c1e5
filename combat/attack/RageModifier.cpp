/*
 * Raises a shot's additive damage by the share of health the player has lost, read from the level
 * service at the moment of the hit.
 */
#include "combat/attack/RageModifier.h"

#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

namespace quarnis {

void RageModifier::ModifyHit(engine::Collider2D*, AProjectile& projectile) {
    IGameLevelManager* level = Service<IGameLevelManager>();
    APlayer* player = level != nullptr ? level->Player() : nullptr;
    // A player without health yet has nothing to miss.
    if (player == nullptr || !(player->MaxHealth() > 0.0f)) return;
    const float missing = 1.0f - player->CurrentHealth() / player->MaxHealth();
    if (!(missing > 0.0f)) return;
    quarnis::AttackInfo& info = projectile.AttackInfo();
    // At 25 of 100 health, missing is 0.75, so a base damage of 20 adds 15 on top of the additive
    // damage already there.
    info.SetAdditiveDamage(info.AdditiveDamage() + missing * info.BaseDamage());
}

} // namespace quarnis
