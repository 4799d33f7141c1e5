#pragma once
// A spawner whose unit is handed to it in code.

#include "runs/levels/ASpawner.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"

namespace quarnis {

class ManualUnitSpawner : public ASpawner {
public:
    engine::Ref<Unit> unitToSpawn;

    engine::Ref<Unit> UnitToSpawn() const override { return unitToSpawn; }
    void SetUnitToSpawn(engine::Ref<Unit> unit) override { unitToSpawn = unit; }
    using ASpawner::Spawn;
    // Sets the unit, then spawns it.
    Unit* Spawn(Unit* unit) {
        unitToSpawn = unit;
        return Spawn();
    }

    template <class V>
    void Fields(V& v) {
        ASpawner::Fields(v);
        v("unitToSpawn", unitToSpawn);
    }
};

} // namespace quarnis
