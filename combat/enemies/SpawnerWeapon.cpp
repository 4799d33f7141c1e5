/*
 * Ties a spawner to the weapon's life: Start hooks the owner's death signal and asks for the first
 * batch, and subclasses call ReleaseBatch in their attacks to take a batch and queue the next.
 * Units come back inactive, so the caller must place, activate and start them.
 */
#include "combat/enemies/SpawnerWeapon.h"

#include "combat/units/DamagableUnit.h"
#include "combat/units/Unit.h"

#include "engine/core/Transform.h"

namespace quarnis {

namespace {
using Trigger = base::signals::Signal<>::Callback;
} // namespace

bool SpawnerWeapon::CanAttack() const {
    const Spawner* spawner = attachedSpawner.Get();
    return spawner && spawner->CanSpawn();
}

void SpawnerWeapon::Start() {
    if (Unit* owner = Owner()) {
        owner->UnitPreparedToDie.AddListener(Trigger::Bind(this, &SpawnerWeapon::DestroyAttachedSpawner));
        _listenedOwner = owner;
    }
    if (Spawner* spawner = attachedSpawner.Get()) spawner->TryPrepareUnits();
}

void SpawnerWeapon::OnDestroy() {
    // Uses the unit remembered in Start, not the current Owner(), so the listener is removed from
    // the signal it was added to.
    if (Unit* owner = _listenedOwner.Get())
        owner->UnitPreparedToDie.RemoveListener(Trigger::Bind(this, &SpawnerWeapon::DestroyAttachedSpawner));
    _listenedOwner = {};
    Weapon::OnDestroy();
}

void SpawnerWeapon::DestroyAttachedSpawner() {
    if (Spawner* spawner = attachedSpawner.Get()) spawner->DestroySpawner();
}

std::vector<DamagableUnit*> SpawnerWeapon::ReleaseBatch() {
    Spawner* spawner = attachedSpawner.Get();
    if (!spawner) return {};
    // Passing false leaves the units inactive.
    std::vector<DamagableUnit*> released = spawner->ActivatePreparedUnits(false);
    spawner->TryPrepareUnits();
    return released;
}

float SpawnerWeapon::OwnerZ() const {
    const Unit* owner = Owner();
    return (owner ? owner->GetTransform() : GetTransform())->Position().z;
}

} // namespace quarnis
