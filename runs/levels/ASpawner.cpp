/*
 * Creates a unit from a template under the spawner, places and turns it, and remembers it. A
 * silent spawn leaves the unit inactive; TryPrepareSilentUnit then shows the warning and
 * TryActivateSilentUnit switches the unit on and starts its brain. Both ask IsValidSilentUnit
 * first, so they do nothing before a spawn or once the unit is active.
 */
#include "runs/levels/ASpawner.h"

#include "runs/levels/AUnitSpawner.h"
#include "runs/levels/EnemySpawnEffect.h"

#include "combat/enemies/BaseBrain.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Trap.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Instantiate.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ASpawner, "Quarnis.ASpawner", "Quarnis", AViewBehaviour).Abstract();
ENGINE_REGISTER_TYPE(AUnitSpawner, "Quarnis.AUnitSpawner", "Quarnis", ASpawner).Abstract();

namespace {

// The run's unit height while no run service answers.
constexpr float DefaultUnitSpawnHeight = 5.0f;
constexpr float RadiansToDegrees = 57.29578f;

// A number outside the enumeration matches no case, leaves the switch and reaches the throw.
void CheckOrientation(UnitOrientationType type) {
    switch (type) {
    case UnitOrientationType::None:
    case UnitOrientationType::Manual:
    case UnitOrientationType::TowardsPlayer: return;
    }
    throw std::out_of_range("ASpawner: orientationType " + std::to_string(static_cast<int>(type)) +
                            " is outside the enumeration");
}

} // namespace

Unit* ASpawner::Spawn() {
    Unit* unitTemplate = UnitToSpawn().Get();
    if (unitTemplate == nullptr) return nullptr;
    // Has to come before Instantiate: the switch further down has no branch for an unknown value,
    // and a throw after the copy would leave a unit that nothing recorded.
    CheckOrientation(orientationType);
    IGameLevelManager* run = Service<IGameLevelManager>();

    Unit* unit = engine::Instantiate(unitTemplate, GetTransform());
    if (unit == nullptr) return nullptr;
    engine::Transform* tr = unit->GetTransform();
    tr->SetLocalPosition(engine::Vector3::Zero());
    engine::Vector3 position = tr->Position();
    // Height is negative z, so without a run service z becomes -5; x and y stay those of the
    // spawner, from the zero local position.
    position.z = -(run != nullptr ? run->GetUnitSpawnOffset(UnitType::None) : DefaultUnitSpawnHeight);
    tr->SetPosition(position);

    switch (orientationType) {
    case UnitOrientationType::TowardsPlayer:
        // Without a run service or a player no rotation is set, and the copy keeps the one it was
        // created with.
        if (APlayer* player = run != nullptr ? run->Player() : nullptr) {
            const engine::Vector3 target = player->GetTransform()->Position();
            const float dx = target.x - position.x;
            const float dy = target.y - position.y;
            // With dx first, atan2 measures from +y. A player at dx 1, dy 0 gives 90 degrees,
            // negated to -90, which turns +y onto +x.
            tr->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -std::atan2(dx, dy) * RadiansToDegrees));
        }
        break;
    case UnitOrientationType::Manual: tr->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, orientation)); break;
    case UnitOrientationType::None: tr->SetRotation(engine::Quaternion::Identity()); break;
    }

    // A later Spawn replaces this reference, so the silent methods act on the latest unit.
    _alreadySpawnedUnit = unit;
    _alreadySpawned = true;
    if (spawnSilent) unit->GetSceneObject()->SetActive(false);
    return unit;
}

EnemySpawnEffect* ASpawner::SpawnEffect() const { return _spawnEffect.Get(); }

void ASpawner::SetSpawnEffect(EnemySpawnEffect* effect) { _spawnEffect = effect; }

bool ASpawner::IsValidSilentUnit() const {
    const Unit* unit = _alreadySpawnedUnit.Get();
    return spawnSilent && _alreadySpawned && unit != nullptr && !unit->GetSceneObject()->ActiveSelf();
}

bool ASpawner::TryPrepareSilentUnit() {
    if (!IsValidSilentUnit()) return false;
    if (EnemySpawnEffect* effect = SpawnEffect()) effect->ShowWarning();
    return true;
}

bool ASpawner::TryActivateSilentUnit() {
    if (!IsValidSilentUnit()) return false;
    Unit* unit = _alreadySpawnedUnit.Get();
    // Activation ends the silent state, so a repeated call returns false and does not initialise
    // the brain again.
    unit->GetSceneObject()->SetActive(true);
    BaseBrain* brain = unit->Brain();
    if (brain == nullptr) return false;
    brain->Initialize();
    if (EnemySpawnEffect* effect = SpawnEffect()) effect->ShowSpawn();
    return true;
}

Unit* AUnitSpawner::Spawn() {
    Unit* unit = ASpawner::Spawn();
    if (unitType == UnitType::Trap) {
        // The cast gives null for a failed spawn as well as for a unit that is no Trap, so both
        // pass through unchanged.
        if (auto* trap = dynamic_cast<Trap*>(unit)) trap->SetCycleOffset(cycleOffset);
    }
    return unit;
}

} // namespace quarnis
