/*
 * Numbers the three measures a level requirement can refer to.
 */
#pragma once

namespace quarnis {

enum class LevelRequirementType { PlayersHealth = 0, TotalEnemyHealth = 1, EnemyCount = 2 };

} // namespace quarnis
