#pragma once
// A marker placed in a room variant that knows which unit template to create and how to turn it.

#include "runs/levels/UnitOrientationType.h"

#include "view/behaviours/AViewBehaviour.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

class EnemySpawnEffect;

class ASpawner : public AViewBehaviour {
public:
    UnitOrientationType orientationType = UnitOrientationType::None;
    // Degrees; the turn of Manual.
    float orientation = 0.0f;
    // Marks the spawner while editing.
    engine::Ref<engine::SceneObject> editorDisplay;
    // Create the unit hidden.
    bool spawnSilent = false;

    virtual engine::Ref<Unit> UnitToSpawn() const = 0;
    virtual void SetUnitToSpawn(engine::Ref<Unit> unit) = 0;
    bool HasUnitSpecified() const { return UnitToSpawn().IsAlive(); }

    // A copy of `UnitToSpawn` under this spawner, at the spawn height and turned by the orientation type;
    // none without a unit. An orientation type outside the enumeration is std::out_of_range and creates
    // nothing.
    virtual Unit* Spawn();

    bool AlreadySpawned() const { return _alreadySpawned; }
    Unit* AlreadySpawnedUnit() const { return _alreadySpawnedUnit.Get(); }
    // The effect the spawner manager attached, or null.
    EnemySpawnEffect* SpawnEffect() const;
    void SetSpawnEffect(EnemySpawnEffect* effect);

    // Silent, spawned, and its unit's object still inactive.
    bool IsValidSilentUnit() const;
    // Shows the spawn effect's warning for a valid silent unit.
    bool TryPrepareSilentUnit();
    // Activates a valid silent unit; true when it has a brain, which is initialised, and the spawn effect
    // shows the spawn. A unit without a brain stays active and gives false.
    bool TryActivateSilentUnit();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("orientationType", orientationType);
        v("orientation", orientation);
        v("editorDisplay", editorDisplay);
        v("spawnSilent", spawnSilent);
    }

protected:
    ASpawner() = default;

private:
    bool _alreadySpawned = false;
    engine::Ref<Unit> _alreadySpawnedUnit;
    engine::Ref<EnemySpawnEffect> _spawnEffect;
};

} // namespace quarnis
