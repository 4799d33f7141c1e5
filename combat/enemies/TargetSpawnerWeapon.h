#pragma once
// A weapon whose attack brings the attached spawner's prepared units out at once on the walkable node
// nearest to its attack root, and prepares the next batch. Once its owner prepared to die (the spawner
// destroyed) its attacks do nothing.

#include "combat/enemies/SpawnerWeapon.h"

#include "engine/math/Vector3.h"

namespace quarnis {

class TargetSpawnerWeapon : public SpawnerWeapon {
public:
    using Weapon::Attack;
    void Attack(engine::Vector3 target) override;

    template <class V>
    void Fields(V& v) {
        SpawnerWeapon::Fields(v);
    }
};

} // namespace quarnis
