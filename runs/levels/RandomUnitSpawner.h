#pragma once
// A spawner that names only a unit group and a unit type; the room's unit dispersion decides which
// enemy kind each (group, type) pair gets, and every spawner of the pair takes that one.

#include "runs/levels/AUnitSpawner.h"
#include "runs/levels/UnitSpecs.h"

#include "combat/units/Unit.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace quarnis {

class RandomUnitSpawner : public AUnitSpawner {
public:
    std::string unitGroup;

    RandomUnitSpawner() { orientationType = UnitOrientationType::TowardsPlayer; }

    engine::Ref<Unit> UnitToSpawn() const override { return _unitToSpawn; }
    void SetUnitToSpawn(engine::Ref<Unit> unit) override { _unitToSpawn = unit; }
    // The unit of the first entry of this spawner's group and type; none without such an entry.
    void ResolveUnit(const std::vector<UnitSpecs>& availableSetup);

    template <class V>
    void Fields(V& v) {
        AUnitSpawner::Fields(v);
        v("unitGroup", unitGroup);
    }

private:
    engine::Ref<Unit> _unitToSpawn;
};

} // namespace quarnis
