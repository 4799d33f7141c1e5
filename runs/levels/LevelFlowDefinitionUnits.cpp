// The level flow's unit dispersion: which enemy kinds a room's random spawners get, the groups the boss
// choice lists, and the reset of the use counters at the start of a run.
#include "runs/levels/LevelFlowDefinition.h"

#include "combat/units/UnitData.h"

#include <algorithm>

namespace quarnis {

std::vector<UnitSpecs> LevelFlowDefinition::DetermineUnits(const std::vector<ASpawner*>& spawners, int stage,
                                                           int segment) const {
    if (spawners.empty() || !unitDispersions) return {};
    if (GetLevelDefinition(stage) == RoomType::WaveRoom) {
        // A wave room without a definition, or whose override names no dispersion, uses the flow's.
        const WaveRoomDefinition* wave = GetWaveDefinition(stage);
        if (wave != nullptr && wave->overrideUnitDispersions && wave->unitDispersions)
            return wave->unitDispersions->DetermineUnits(spawners, segment, wave->SegmentCount());
    }
    return unitDispersions->DetermineUnits(spawners, stage, LevelCount());
}

void LevelFlowDefinition::ResetLevelAndUnitPriorities() const {
    for (const std::vector<LevelDefinition>* pool : {&levelVariants, &variantsOverride.overrideDefinitions})
        for (const LevelDefinition& definition : *pool)
            if (definition.levelVariant) definition.levelVariant->startingPriority = 1;
    for (const UnitsGroup& group : GetAllUnitsGroups())
        for (const UnitDefinition& unit : group.units)
            if (UnitData* data = unit.Data()) data->Priority = 1;
}

std::vector<UnitsGroup> LevelFlowDefinition::GetAllUnitsGroups() const {
    std::vector<UnitsGroup> groups;
    if (unitDispersions) groups = unitDispersions->unitsGroups;
    for (const WaveRoomDefinition& wave : waveVariants) {
        if (!wave.overrideUnitDispersions || !wave.unitDispersions) continue;
        for (const UnitsGroup& waveGroup : wave.unitDispersions->unitsGroups) {
            const auto same = std::find_if(groups.begin(), groups.end(), [&waveGroup](const UnitsGroup& group) {
                return group.groupName == waveGroup.groupName;
            });
            if (same == groups.end())
                groups.push_back(waveGroup);
            else
                same->units.insert(same->units.end(), waveGroup.units.begin(), waveGroup.units.end());
        }
    }
    return groups;
}

} // namespace quarnis
