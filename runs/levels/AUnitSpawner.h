#pragma once
// A spawner of an enemy or trap of a given unit type; a trap spawner hands its cycle offset to the trap.

#include "runs/levels/ASpawner.h"

#include "combat/units/UnitEnums.h"

namespace quarnis {

class AUnitSpawner : public ASpawner {
public:
    UnitType unitType = UnitType::None;
    float cycleOffset = 0.0f;

    // A trap spawner hands its cycle offset to the trap it creates.
    Unit* Spawn() override;

    template <class V>
    void Fields(V& v) {
        ASpawner::Fields(v);
        v("unitType", unitType);
        v("cycleOffset", cycleOffset);
    }

protected:
    AUnitSpawner() = default;
};

} // namespace quarnis
