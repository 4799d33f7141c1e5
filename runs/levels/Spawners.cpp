/*
 * Registers three spawner types and supplies the unit lookups that are more than a stored field.
 * The specific spawner resolves its unit at every request, whereas the player spawner fetches its
 * unit once, in `Awake`.
 */
#include "runs/levels/ManualUnitSpawner.h"
#include "runs/levels/PlayerSpawner.h"
#include "runs/levels/SpecificUnitSpawner.h"

#include "persistence/skins/QuarnisFactorySkin.h"

#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpecificUnitSpawner, "Quarnis.SpecificUnitSpawner", "Quarnis", AUnitSpawner);
ENGINE_REGISTER_TYPE(ManualUnitSpawner, "Quarnis.ManualUnitSpawner", "Quarnis", ASpawner);
ENGINE_REGISTER_TYPE(PlayerSpawner, "Quarnis.PlayerSpawner", "Quarnis", ASpawner);

engine::Ref<Unit> SpecificUnitSpawner::UnitToSpawn() const {
    // A set reference takes full precedence: if it resolves to nothing or to a record that is no
    // `Unit`, the result is none, without falling back to `unitToSpawn`.
    if (unitReferenceToSpawn) {
        UnitRecord* record = unitReferenceToSpawn->Current().Get();
        return dynamic_cast<Unit*>(record);
    }
    return unitToSpawn;
}

void PlayerSpawner::Awake() {
    ASpawner::Awake();
    // Assigned after the base `Awake`, so this value stands whatever the base sets.
    orientationType = UnitOrientationType::None;
    IGameLevelManager* run = Service<IGameLevelManager>();
    if (run == nullptr) {
        engine::Log::Error("[PlayerSpawner] No run service is registered: the player spawner keeps no unit", this);
        _unitToSpawn = nullptr;
        return;
    }
    _unitToSpawn = run->PlayerTemplate();
}

} // namespace quarnis
