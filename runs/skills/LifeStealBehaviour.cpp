/*
 * Listens to the run service for enemies about to die and turns each into a heal of the current
 * character. The steal stat is read at each death, so the listener stays attached even while the
 * ability is inactive.
 */
#include "runs/skills/LifeStealBehaviour.h"

#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "core/services/Services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarnis {

namespace {

// The method comes in as a parameter because it is private: the members below may name it, this
// free function may not.
IGameLevelManager::EnemySignal::Callback Listener(LifeStealBehaviour* behaviour,
                                                  void (LifeStealBehaviour::*react)(Enemy*)) {
    return IGameLevelManager::EnemySignal::Callback::Bind(behaviour, react);
}

} // namespace

void LifeStealBehaviour::Initialize(AbilityManager* manager, AbilityDefinition* definition) {
    AAbilityBehaviour::Initialize(manager, definition);
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        level->EnemyPreparedToDie().AddListener(Listener(this, &LifeStealBehaviour::OnEnemyPreparedToDie));
}

void LifeStealBehaviour::Destroy() {
    AAbilityBehaviour::Destroy();
    if (IGameLevelManager* level = Service<IGameLevelManager>())
        level->EnemyPreparedToDie().RemoveListener(Listener(this, &LifeStealBehaviour::OnEnemyPreparedToDie));
}

void LifeStealBehaviour::OnEnemyPreparedToDie(Enemy* enemy) {
    const float percentage = stealPercentage ? stealPercentage->CurrentValue() : 0.0f;
    // denorm_min is the smallest float above zero, so zero and negative percentages end here. The
    // null test must come before the enemy is used below.
    if (percentage <= std::numeric_limits<float>::denorm_min() || enemy == nullptr) return;
    IGameLevelManager* level = Service<IGameLevelManager>();
    APlayer* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr || enemy->ExcludeFromLifeSteal()) return;
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    // The stat caps what a large enemy gives. With a stat of 500 and 10 percent, an enemy of 80
    // heals 8 and one of 25 gives 2.5, rounded to 2. Without the stat the cap is 0.
    const float health = stats && stats->Health() ? stats->Health()->CurrentValue() : 0.0f;
    // The default rounding mode takes halves to the even number.
    player->Heal(static_cast<int>(std::nearbyint(std::min(enemy->MaxHealth(), health) * percentage / 100.0f)));
}

} // namespace quarnis
