/*
 * Chooses the spawner's unit from a setup list; of two entries with the same pair, the earlier
 * wins.
 */
#include "runs/levels/RandomUnitSpawner.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RandomUnitSpawner, "Quarnis.RandomUnitSpawner", "Quarnis", AUnitSpawner);

void RandomUnitSpawner::ResolveUnit(const std::vector<UnitSpecs>& availableSetup) {
    // Cleared first so that an unmatched setup leaves no unit from an earlier call.
    _unitToSpawn = nullptr;
    for (const UnitSpecs& specs : availableSetup) {
        if (specs.group == unitGroup && specs.type == unitType) {
            _unitToSpawn = specs.unit;
            return;
        }
    }
}

} // namespace quarnis
