#pragma once
// The run's spawn pools, rebuilt at the start of a run (loot, player projectiles) and for each room
// (enemy projectiles and hit effects, sized from the units the room spawns and their children). The
// spawn pools live on the object of the Pools service; the templates come from the run and loot
// services and from the units' weapons.

#include "core/data/OrderedDictionary.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>

namespace quarnis {

class UnitRecord;

class PoolUtils {
public:
    // Unit templates and how many of each the room spawns, in the order met.
    using UnitCounts = OrderedDictionary<engine::Ref<UnitRecord>, int>;

    static constexpr int kPlayerProjectilesPreload = 80;
    static constexpr int kPlayerHitsPreload = 40;
    static constexpr int kPlayerWallHitsPreload = 60;
    static constexpr int kLootItemsPreload = 50;
    static constexpr int kCullAbove = 50;
    static constexpr int kCullDelay = 30;

    // A new spawn pool under the name (an old one is destroyed first) on the Pools service's object;
    // std::logic_error when that service is not registered.
    static void InitPool(const std::string& name);
    // A template pool with culling off, cull above 50 and cull delay 30 in the named spawn pool, which
    // must exist (std::logic_error otherwise).
    static void CreateTemplatePool(engine::Transform* templateTransform, const std::string& spawnPoolName,
                                   int preloadAmount);
    static void PrepareLootItemsPool();
    static void PreparePlayerProjectilePool();
    // Works on a copy: the caller's counts stay as they are, so the same counts give the same pools.
    static void PrepareEnemyProjectilePools(const UnitCounts& units);
};

} // namespace quarnis
