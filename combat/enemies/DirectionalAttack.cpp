#include "combat/enemies/DirectionalAttack.h"

#include "combat/attack/WeaponDirectionExtensions.h"

namespace quarnis {

void DirectionalAttack::StartAttack(std::optional<float> /*time*/) {
    quarnis::Weapon* weapon = _weapon.Get();
    Unit* unit = _controlledUnit.Get();
    if (weapon && unit) {
        const engine::Transform* body = unit->GetTransform();
        const engine::Vector3 own = body->Position();
        const bool local = DirectionsSpace.Value() == Space::Local;
        for (engine::Vector3 direction : WeaponDirectionExtensions::GetDirectionVectors(Directions.Value())) {
            if (local) direction = body->TransformVector(direction);
            weapon->Attack(own + direction);
        }
    }
    // A stop routine of an earlier event would end the action before this attack's clip has played.
    RestartStopAttackRoutine();
}

} // namespace quarnis
