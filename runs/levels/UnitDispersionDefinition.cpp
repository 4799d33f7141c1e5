/*
 * Spreads enemy kinds evenly over a room's random spawners. A request's stage is first mapped onto
 * the dispersion's own scale, then a group is found by name or by fallback, its units are filtered
 * by stage and type, and the least used candidate wins. Picking raises a counter in the unit data
 * itself, so each pick shifts later ones, even though the methods are const. Definitions that
 * resolve to the same data share that counter.
 */
#include "runs/levels/UnitDispersionDefinition.h"

#include "runs/levels/DispersionDefinitions.h"
#include "runs/levels/RandomUnitSpawner.h"

#include "combat/units/UnitData.h"

#include "core/extensions/ListExtensions.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(UnitDispersionDefinition, "Quarnis.UnitDispersionDefinition", "Quarnis", SavedDefinition);
ENGINE_REGISTER_TYPE(DispersionDefinitions, "Quarnis.DispersionDefinitions", "Quarnis", engine::Asset);

std::vector<UnitSpecs> UnitDispersionDefinition::DetermineUnits(const std::vector<ASpawner*>& spawners, int stage,
                                                                int stageRange) const {
    std::vector<UnitSpecs> result;
    for (ASpawner* spawner : spawners) {
        const auto* random = dynamic_cast<const RandomUnitSpawner*>(spawner);
        if (random == nullptr) continue;
        UnitSpecs pair(random->unitGroup, random->unitType);
        // The pair's equality ignores the unit, so the search works before one is chosen. It has
        // to precede the pick: asking twice for one pair would raise Priority twice.
        if (std::find(result.begin(), result.end(), pair) != result.end()) continue;
        if (const UnitDefinition* chosen = GetRandomUnit(pair.group, pair.type, stage, stageRange)) {
            pair.unit = chosen->Unit();
            result.push_back(std::move(pair));
        }
    }
    return result;
}

int UnitDispersionDefinition::MapStage(int stage, int stageRange) const {
    // A stage passed through here is not clamped, so it may lie beyond the range; GetRandomUnit
    // turns that case away.
    if (stageRange == range) return stage;
    if (stageRange < 1) return 0;
    // With range 10, stage 3 of 20 gives a factor of 0.15, then 1.5, and so stage 1. A negative
    // stage ends at 0.
    const float factor = std::clamp(static_cast<float>(stage) * (1.0f / static_cast<float>(stageRange)), 0.0f, 1.0f);
    return static_cast<int>(std::floor(static_cast<float>(range) * factor));
}

const UnitDefinition* UnitDispersionDefinition::GetRandomUnit(const std::string& groupName, UnitType type, int stage,
                                                              int stageRange) const {
    const int mapped = MapStage(stage, stageRange);
    if (range < mapped) return nullptr;
    const UnitsGroup* group = GetUnitGroupByName(groupName);
    // An unknown name and a group without units are treated alike.
    if (group == nullptr || group->units.empty()) group = GetRandomUnitGroup();
    if (group == nullptr)
        throw std::logic_error("[UnitDispersionDefinition] '" + Name() + "' has no unit group with units");

    std::vector<const UnitDefinition*> candidates;
    for (const UnitDefinition& definition : group->units) {
        if (definition.Data() == nullptr || !definition.ContainsStage(mapped)) continue;
        const engine::Ref<quarnis::Unit> unit = definition.Unit();
        // None accepts any type. Bosses are left out here even when their type matches.
        if ((type == UnitType::None || unit->Type == type) && !unit->isBoss) candidates.push_back(&definition);
    }
    if (!candidates.empty()) return GetUnitByPriority(candidates);

    // Nothing of the type fits: any unit of the stage, bosses included.
    for (const UnitDefinition& definition : group->units)
        if (definition.Data() != nullptr && definition.ContainsStage(mapped)) candidates.push_back(&definition);
    return GetUnitByPriority(candidates);
}

const UnitDefinition* UnitDispersionDefinition::GetUnitByPriority(std::vector<const UnitDefinition*>& units) {
    // The caller's list is changed: unusable entries go, and the rest is reordered below.
    std::erase_if(units, [](const UnitDefinition* unit) { return unit == nullptr || unit->Data() == nullptr; });
    if (units.empty()) return nullptr;
    Utils::ListExtensions::Shuffle(units);
    // The sort must be stable to keep the shuffled order among equals. With priorities 2, 1, 1,
    // either of the two 1s may come first, and the winner then rises to 2.
    std::stable_sort(units.begin(), units.end(), [](const UnitDefinition* a, const UnitDefinition* b) {
        return a->Data()->Priority < b->Data()->Priority;
    });
    ++units.front()->Data()->Priority;
    return units.front();
}

const UnitsGroup* UnitDispersionDefinition::GetUnitGroupByName(const std::string& name) const {
    for (const UnitsGroup& group : unitsGroups)
        if (group.groupName == name) return &group;
    return nullptr;
}

const UnitsGroup* UnitDispersionDefinition::GetRandomUnitGroup() const {
    for (const UnitsGroup& group : unitsGroups)
        if (!group.units.empty()) return &group;
    return nullptr;
}

} // namespace quarnis
