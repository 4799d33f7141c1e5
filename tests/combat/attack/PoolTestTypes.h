#pragma once
// A concrete projectile, ranged weapon and spell weapon for the pool preparation tests' templates.

#include "combat/records/ProjectileRecord.h"
#include "combat/records/RangedWeaponRecord.h"
#include "combat/records/SpellWeaponRecord.h"
#include "combat/records/WeaponRecord.h"

#include "engine/core/SceneObject.h"

namespace quarnis::test {

class TestProjectile : public ProjectileRecord {};

class TestRangedWeapon : public WeaponRecord, public RangedWeaponRecord {
public:
    template <class V>
    void Fields(V& v) {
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

} // namespace quarnis::test
