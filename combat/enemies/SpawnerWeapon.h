#pragma once
// The base of the weapons that bring out the batches of an attached spawner: the first batch is
// prepared at the weapon's first frame, it can attack while the spawner has room, and when its owner
// prepares to die the spawner is destroyed.

#include "combat/attack/Weapon.h"
#include "combat/enemies/Spawner.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class DamagableUnit;

class SpawnerWeapon : public Weapon {
public:
    bool CanAttack() const override;

    // Designer fields.
    engine::Ref<Spawner> attachedSpawner;

    template <class V>
    void Fields(V& v) {
        Weapon::Fields(v);
        v("attachedSpawner", attachedSpawner);
    }

protected:
    SpawnerWeapon() = default;

    void Start() override;
    void OnDestroy() override;

    // The prepared batch, released without being activated; the next one is prepared at once. Empty
    // without a spawner.
    std::vector<DamagableUnit*> ReleaseBatch();
    // The owner's height, else the weapon's.
    float OwnerZ() const;

private:
    void DestroyAttachedSpawner();

    engine::Ref<Unit> _listenedOwner;
};

} // namespace quarnis
