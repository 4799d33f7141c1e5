#pragma once
// Decides which enemy kind each (group, unit type) pair of a room's random spawners gets: among the
// units of the group whose stage intervals hold the room (mapped onto the dispersion's scale), the
// least used one, ties broken at random. The use counters are the unit data's Priority, in memory only.

#include "runs/levels/ASpawner.h"
#include "runs/levels/UnitSpecs.h"
#include "runs/levels/UnitsGroup.h"

#include "persistence/definitions/SavedDefinition.h"

#include "combat/units/UnitEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class UnitDispersionDefinition : public SavedDefinition {
public:
    // The last stage of the scale the units' intervals refer to.
    int range = 0;
    std::vector<UnitsGroup> unitsGroups;

    int Range() const { return range; }
    const std::vector<UnitsGroup>& UnitsGroups() const { return unitsGroups; }

    // One entry per distinct (group, type) pair of the random spawners, in spawner order; a pair that
    // no unit fits gets none, and a later spawner of that pair asks again. std::logic_error naming the
    // asset when a random spawner asks and no group has a unit.
    std::vector<UnitSpecs> DetermineUnits(const std::vector<ASpawner*>& spawners, int stage, int stageRange) const;
    // None when the mapped stage is beyond the range or nothing fits it.
    const UnitDefinition* GetRandomUnit(const std::string& groupName, UnitType type, int stage, int stageRange) const;
    // Shuffles, then takes the lowest Priority and raises it by 1; none for an empty list. Every entry
    // must resolve to a template with unit data.
    static const UnitDefinition* GetUnitByPriority(std::vector<const UnitDefinition*>& units);
    const UnitsGroup* GetUnitGroupByName(const std::string& name) const;
    // The first group in list order that has a unit (it draws nothing), or none.
    const UnitsGroup* GetRandomUnitGroup() const;
    // The stage on the dispersion's scale: unchanged when stageRange is the range, 0 for a stageRange
    // below 1, else floor(range × stage / stageRange) with the factor clamped to 0..1.
    int MapStage(int stage, int stageRange) const;

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("range", range);
        v("unitsGroups", unitsGroups);
    }
};

} // namespace quarnis
