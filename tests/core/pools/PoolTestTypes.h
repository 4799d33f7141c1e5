/*
 * Combines the record bases into types that templates can carry, and wraps the pool hooks so that
 * their order can be read from a list. The weapons visit the fields of both their bases, while the
 * projectile adds nothing to its record.
 */
#pragma once
// A concrete projectile, ranged weapon and spell weapon for the pool tests' templates, and a pool that logs its hooks.

#include "combat/records/ProjectileRecord.h"
#include "combat/records/RangedWeaponRecord.h"
#include "combat/records/SpellWeaponRecord.h"
#include "combat/records/WeaponRecord.h"
#include "core/pools/PooledObjects.h"

#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace quarnis::test {

class TestProjectile : public ProjectileRecord {};

class TestRangedWeapon : public WeaponRecord, public RangedWeaponRecord {
public:
    template <class V>
    void Fields(V& v) {
        // Both bases are named explicitly, because this Fields hides theirs: leaving out a call
        // would drop that base's fields from the visit.
        WeaponRecord::Fields(v);
        RangedWeaponRecord::Fields(v);
    }
};

class TestSpellWeapon : public WeaponRecord, public SpellWeaponRecord {
public:
    template <class V>
    void Fields(V& v) {
        WeaponRecord::Fields(v);
        SpellWeaponRecord::Fields(v);
    }
};

class LoggingPool : public PooledObjects {
public:
    std::vector<std::string> hooks;

protected:
    void OnCreated(engine::SceneObject& object) override {
        // Logged before the base call, so the entry is there even if the base throws.
        hooks.push_back("OnCreated:" + object.Name());
        PooledObjects::OnCreated(object);
    }
    void OnTakenOut(engine::SceneObject& object) override {
        hooks.push_back("OnTakenOut:" + object.Name());
        PooledObjects::OnTakenOut(object);
    }
    void OnRecycled(engine::SceneObject& object) override {
        hooks.push_back("OnRecycled:" + object.Name());
        PooledObjects::OnRecycled(object);
    }
};

} // namespace quarnis::test
