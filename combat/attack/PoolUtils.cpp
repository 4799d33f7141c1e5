/*
 * Builds named spawn pools and fills them with preloaded template pools. Every Prepare method
 * first replaces its pools through InitPool and then adds templates through CreateTemplatePool,
 * which needs the named pool to exist. Loot and player pools use fixed sizes. Enemy pools are
 * sized in two passes: amounts are first summed per template over all units and weapons, and only
 * then are the pools created, so a template shared by several weapons gets one pool with the
 * total.
 */
#include "combat/attack/PoolUtils.h"

#include "combat/records/Pools.h"
#include "combat/records/ProjectilePoolSetup.h"
#include "combat/records/ProjectileRecord.h"
#include "combat/records/RangedWeaponRecord.h"
#include "combat/records/SpellWeaponRecord.h"
#include "combat/records/UnitRecord.h"
#include "runs/records/GameLevelManagerRecord.h"
#include "runs/records/LootManagerRecord.h"

#include "core/services/AGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <memory>
#include <stdexcept>

namespace quarnis {
namespace {

using engine::SceneObject;
using platform::spawnpool::SpawnPool;
using platform::spawnpool::SpawnPools;
using Templates = OrderedDictionary<engine::Ref<SceneObject>, int>;

// Null both for an empty reference and for an object without a ProjectileRecord, so callers need a
// single test for a usable projectile.
ProjectileRecord* ProjectileOf(const engine::Ref<SceneObject>& object) {
    SceneObject* target = object.Get();
    return target ? target->GetComponent<ProjectileRecord>() : nullptr;
}

void Add(Templates& counts, const engine::Ref<SceneObject>& object, int amount) {
    // Empty references are dropped here, so a projectile without a hit effect adds no entry.
    if (object) counts[object] += amount;
}

// Counts what one ranged weapon of a unit kind asks for; a weapon without a usable projectile takes
// the run's default enemy projectile and keeps it.
void CountRanged(WeaponRecord& owner, RangedWeaponRecord& weapon, int units, Templates& projectiles, Templates& hits) {
    const ProjectilePoolSetup& setup = weapon.projectilesPrepareSetup;
    if (!ProjectileOf(weapon.baseProjectile)) {
        const GameLevelManagerRecord* level = AGame::Service<GameLevelManagerRecord>();
        // This writes to the weapon record itself, so a later count finds the default already in
        // place. Without a level service the reference becomes empty and the weapon is left out
        // below.
        weapon.baseProjectile = level ? level->defaultEnemyProjectile : engine::Ref<SceneObject>();
    }
    // Looked up again because the reference may just have been replaced.
    const ProjectileRecord* projectile = ProjectileOf(weapon.baseProjectile);
    if (!projectile) {
        engine::Log::Warning(
            "[PoolUtils] '" + owner.GetSceneObject()->Name() +
                "' has no usable projectile and the run has no default enemy projectile; it is left out",
            &owner);
        return;
    }
    // The set-up is per unit: 5 hit particles and 4 units add 20. Unit and wall effects share one
    // table and so end up in the same spawn pool.
    Add(hits, projectile->hitParticles, setup.HitParticles * units);
    Add(hits, projectile->wallHitParticle, setup.WallHitParticles * units);
    Add(projectiles, weapon.baseProjectile, setup.Projectiles * units);
}

void CreateTemplatePools(const Templates& counts, const std::string& spawnPoolName) {
    for (const auto& [object, count] : counts) {
        if (SceneObject* target = object.Get())
            PoolUtils::CreateTemplatePool(target->GetTransform(), spawnPoolName, count);
    }
}

} // namespace

void PoolUtils::InitPool(const std::string& name) {
    // Destroying the old pool discards its template pools too, so each preparation starts empty
    // and does not add to the previous one.
    if (SpawnPools::Exists(name)) SpawnPools::Destroy(name);
    Pools* pools = AGame::Service<Pools>();
    if (!pools)
        throw std::logic_error("PoolUtils: no Pools service is registered to hold the spawn pool '" + name + "'");
    SpawnPools::Create(name, *pools->GetSceneObject());
}

void PoolUtils::CreateTemplatePool(engine::Transform* templateTransform, const std::string& spawnPoolName,
                                   int preloadAmount) {
    SpawnPool* spawnPool = SpawnPools::Get(spawnPoolName);
    if (!spawnPool) throw std::logic_error("PoolUtils: there is no spawn pool '" + spawnPoolName + "'");
    // The spawn pool takes ownership through the move below, so all settings have to be made
    // before it.
    auto pool = std::make_unique<platform::spawnpool::TemplatePool>(templateTransform);
    pool->preloadAmount = preloadAmount;
    pool->cullDespawned = false;
    pool->cullAbove = kCullAbove;
    pool->cullDelay = kCullDelay;
    spawnPool->CreateTemplatePool(std::move(pool));
}

void PoolUtils::PrepareLootItemsPool() {
    // Created before the template is looked up: without a loot service or template the pool still
    // exists, only empty.
    InitPool(Pools::LootItemsPoolID);
    const LootManagerRecord* loot = AGame::Service<LootManagerRecord>();
    if (const LootVisualRecord* visual = loot ? loot->lootTemplate.Get() : nullptr)
        CreateTemplatePool(visual->GetTransform(), Pools::LootItemsPoolID, kLootItemsPreload);
}

void PoolUtils::PreparePlayerProjectilePool() {
    // Both pools are renewed before the early return, so they exist even when the run has no
    // usable default player projectile.
    InitPool(Pools::PlayerHitsPoolID);
    InitPool(Pools::PlayerProjectilesPoolID);
    const GameLevelManagerRecord* level = AGame::Service<GameLevelManagerRecord>();
    const ProjectileRecord* projectile = level ? ProjectileOf(level->defaultPlayerProjectile) : nullptr;
    if (!projectile) return;
    CreateTemplatePool(projectile->GetTransform(), Pools::PlayerProjectilesPoolID, kPlayerProjectilesPreload);
    if (SceneObject* hit = projectile->hitParticles.Get())
        CreateTemplatePool(hit->GetTransform(), Pools::PlayerHitsPoolID, kPlayerHitsPreload);
    if (SceneObject* wallHit = projectile->wallHitParticle.Get())
        CreateTemplatePool(wallHit->GetTransform(), Pools::PlayerHitsPoolID, kPlayerWallHitsPreload);
}

void PoolUtils::PrepareEnemyProjectilePools(const UnitCounts& units) {
    InitPool(Pools::EnemyHitsPoolID);
    InitPool(Pools::EnemyProjectilesPoolID);

    // Children once: the counts are those the caller gave, so a child's own children that were not
    // already listed are not expanded.
    UnitCounts all = units;
    for (const auto& [unit, count] : units) {
        if (!unit) continue;
        // Children add to a kind that is listed itself: with 1 listed, and 3 parents that can each
        // produce 2, the total is 1 + 3 * 2 = 7.
        for (const auto& [child, perUnit] : unit->AllPossibleChildren()) all[child] += count * perUnit;
    }

    Templates projectiles;
    Templates hits;
    for (const auto& [unitRef, count] : all) {
        UnitRecord* unit = unitRef.Get();
        if (!unit) continue;
        for (const engine::Ref<WeaponRecord>& weaponRef : unit->weapons) {
            WeaponRecord* weapon = weaponRef.Get();
            if (!weapon) continue;
            // The spell test comes first and decides for a weapon that would match both. Spells
            // add no hit effects, and a weapon of neither kind adds nothing.
            if (auto* spell = dynamic_cast<SpellWeaponRecord*>(weapon)) {
                Add(projectiles, spell->spellTemplate, spell->preparedSpells * count);
            } else if (auto* ranged = dynamic_cast<RangedWeaponRecord*>(weapon)) {
                CountRanged(*weapon, *ranged, count, projectiles, hits);
            }
        }
    }
    CreateTemplatePools(projectiles, Pools::EnemyProjectilesPoolID);
    CreateTemplatePools(hits, Pools::EnemyHitsPoolID);
}

} // namespace quarnis
