#pragma once
// A small room for the weapon and projectile tests: the damage service, the four combat pools, a
// shooting unit (tagged "Player" or not) with a weapon on a child object, straight-projectile and
// hit-effect templates, and target units with colliders on chosen layers.

#include "combat/attack/AProjectile.h"
#include "combat/attack/AttackBoostModifier.h"
#include "combat/attack/AttackManager.h"
#include "combat/attack/BulletManager.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/attack/RegularProjectile.h"
#include "combat/attack/SplashHit.h"
#include "combat/records/Pools.h"
#include "combat/units/Collider2DEvents.h"

#include "tests/combat/support/UnitFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <memory>
#include <string>

namespace quarnis::test {

class ProjectileFixture : public UnitFixture {
protected:
    static constexpr int UnitLayer = 8;
    static constexpr int WallLayer = 9;
    static constexpr int OtherLayer = 10;

    ProjectileFixture() {
        attacks = engine::SceneObject::Create("Attacks")->AddComponent<AttackManager>();
        engine::SceneObject* pools = engine::SceneObject::Create("Pools");
        pools->AddComponent<Pools>();
        // One object per pool: a pool's copies live under its own object.
        for (const std::string* name : {&Pools::PlayerProjectilesPoolID, &Pools::EnemyProjectilesPoolID,
                                        &Pools::PlayerHitsPoolID, &Pools::EnemyHitsPoolID}) {
            engine::SceneObject* group = engine::SceneObject::Create(*name);
            group->GetTransform()->SetParent(pools->GetTransform(), false);
            platform::spawnpool::SpawnPools::Create(*name, *group);
        }
        level.wallMask = engine::LayerMask(1 << WallLayer);
        level.enemyModifierMask = engine::LayerMask((1 << UnitLayer) | (1 << WallLayer));
        level.playerModifierMask = engine::LayerMask((1 << UnitLayer) | (1 << WallLayer));
        projectileTemplate = MakeProjectileTemplate("Arrow");
    }

    // The projectile that a weapon's attack at `towards` (straight up by default) spawned.
    AProjectile* Fire(RangedWeapon* weapon, engine::Vector3 towards = engine::Vector3(0.0f, 10.0f, 0.0f)) {
        AProjectile* shot = nullptr;
        const auto listener =
            base::signals::Signal<AProjectile*>::Callback::FromLambda([&shot](AProjectile* p) { shot = p; });
        weapon->ProjectileSpawned.AddListener(listener);
        weapon->Attack(towards);
        weapon->ProjectileSpawned.RemoveListener(listener);
        return shot;
    }

    // A straight projectile (or one of kind T): a kinematic body at the root, the trigger relay on a
    // child, a visual.
    template <class T = RegularProjectile>
    engine::SceneObject* MakeProjectileTemplate(const std::string& name, float trailTime = -1.0f) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        root->SetActive(false);
        auto* body = root->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        engine::SceneObject* hitbox = engine::SceneObject::Create("Hitbox");
        hitbox->GetTransform()->SetParent(root->GetTransform(), false);
        hitbox->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        auto* relay = hitbox->AddComponent<Collider2DEvents>();
        engine::SceneObject* visual = engine::SceneObject::Create("Visual");
        visual->GetTransform()->SetParent(root->GetTransform(), false);
        if (trailTime >= 0.0f) {
            engine::SceneObject* trail = engine::SceneObject::Create("Trail");
            trail->GetTransform()->SetParent(visual->GetTransform(), false);
            trail->AddComponent<engine::TrailRenderer>()->SetTime(trailTime);
        }
        auto* projectile = root->AddComponent<T>();
        projectile->mRigidBody = body;
        projectile->externalCollider = relay;
        projectile->visual = visual;
        return root;
    }

    // A hit effect template carrying a splash hit whose area is a box of that size.
    engine::SceneObject* MakeSplashTemplate(const std::string& name, float size = 4.0f) {
        engine::SceneObject* root = engine::SceneObject::Create(name);
        root->SetActive(false);
        root->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(size, size));
        root->AddComponent<SplashHit>();
        return root;
    }

    // The shooter with a ranged weapon of type W on a child "Gun".
    template <class W = RangedWeapon>
    W* MakeShooter(const std::string& tag = "", const std::function<void(W&)>& configure = {}) {
        W* weapon = nullptr;
        shooter = MakeUnit(
            [&](TestUnit& unit) {
                engine::SceneObject* gun = engine::SceneObject::Create("Gun");
                gun->GetTransform()->SetParent(unit.GetTransform(), false);
                weapon = gun->AddComponent<W>();
                weapon->baseProjectile = projectileTemplate;
                if (configure) configure(*weapon);
                unit.weapons.emplace_back(weapon);
            },
            tag);
        return weapon;
    }

    // A damageable target with a box collider on the unit layer (or another).
    TestUnit* MakeTarget(engine::Vector3 at, float health = 100.0f, int layer = UnitLayer) {
        TestUnit* target = MakeUnitWithHealth(health);
        target->GetSceneObject()->SetLayer(layer);
        target->GetTransform()->SetPosition(at);
        target->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
        return target;
    }

    engine::BoxCollider2D* MakeWall(engine::Vector3 at, engine::Vector2 size) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(WallLayer);
        wall->GetTransform()->SetPosition(at);
        auto* box = wall->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }

    // That the projectile left `from`: a straight projectile has taken at most its first step along its
    // up axis when its spawn is announced.
    static void ExpectLeftFrom(const AProjectile& shot, engine::Vector3 from) {
        const engine::Vector3 up = shot.GetTransform()->Up();
        const engine::Vector3 moved = shot.GetTransform()->Position() - from;
        const float along = engine::Vector3::Dot(moved, up);
        EXPECT_GE(along, -1e-4f);
        EXPECT_LE(along, shot.Speed() * engine::Time::FixedDeltaTime() + 1e-4f);
        const engine::Vector3 across = moved - up * along;
        EXPECT_NEAR(across.Magnitude(), 0.0f, 1e-4f);
    }

    AttackManager* attacks = nullptr;
    TestUnit* shooter = nullptr;
    engine::SceneObject* projectileTemplate = nullptr;
};

} // namespace quarnis::test
