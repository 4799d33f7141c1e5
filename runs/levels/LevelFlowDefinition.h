#pragma once
// One run through a world: the room types in order, the pools of room variants, the boss and wave room
// choices, the enemies' multipliers by room and wave segment, the background grading by room, and the
// room weights that loot and the run's completion read.

#include "runs/levels/ASpawner.h"
#include "runs/levels/FlowSegment.h"
#include "runs/levels/LevelFlowRecords.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomType.h"
#include "runs/levels/UnitDispersionDefinition.h"
#include "runs/levels/UnitSpecs.h"
#include "runs/levels/UnitsGroup.h"

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"
#include "persistence/remote/RemoteConfigValueUpdater.h"
#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/worldskins/IGameBundle.h"

#include "core/extensions/ShaderSettings.h"

#include <memory>
#include <vector>

namespace quarnis {

struct LevelType {
    RoomType roomType = RoomType::CombatRoom;
    // Authored; not read at run time.
    bool incrementDifficulty = false;

    template <class V>
    void Fields(V& v) {
        v("roomType", roomType);
        v("incrementDifficulty", incrementDifficulty);
    }
};

// A background grading from a room number on.
struct LevelShaderSettings {
    int FromLevel = 1;
    ShaderSettings settings;

    template <class V>
    void Fields(V& v) {
        v("FromLevel", FromLevel);
        settings.Fields(v);
    }
};

class LevelFlowDefinition : public SavedDefinition, public ILevelFlow, public IRemoteConfigUpdatable {
public:
    int combatRoomCountToMaxLevel = 0;
    int expForWorldStart = 0;
    std::vector<LevelShaderSettings> backgroundShaderSettings;
    std::vector<LevelType> flow;
    std::vector<LevelDefinition> levelVariants;
    VariantsOverride variantsOverride;
    int baseHpIncrement = 0;
    int baseDmgIncrement = 0;
    std::vector<StageDifficultyItem> stageDifficultyIncrements;
    RemoteConfigValueUpdater remoteDifficultyDefinition;
    std::shared_ptr<UnitDispersionDefinition> unitDispersions;
    std::vector<StageVariantLink> bossVariants;
    std::vector<WaveRoomDefinition> waveVariants;

    // The number of the last room: the room count minus 1.
    int LevelCount() const override { return static_cast<int>(flow.size()) - 1; }
    int CombatRoomCountToMaxLevel() const { return combatRoomCountToMaxLevel; }
    int ExpForWorldStart() const { return expForWorldStart; }
    virtual float BaseHpMultiplier() const { return static_cast<float>(baseHpIncrement) / 100.0f; }
    virtual float BaseDmgMultiplier() const { return static_cast<float>(baseDmgIncrement) / 100.0f; }
    // 1 + the base part + the part of the last stage entry (and segment entry) that fits.
    float GetHpMultiplier(int stage, int segment) const {
        return 1.0f + BaseHpMultiplier() + StageHpPart(stage, segment);
    }
    float GetDmgMultiplier(int stage, int segment) const {
        return 1.0f + BaseDmgMultiplier() + StageDmgPart(stage, segment);
    }
    float StageHpPart(int stage, int segment) const;
    float StageDmgPart(int stage, int segment) const;

    bool IsLastLevel(int lvl) const { return lvl >= LevelCount(); }
    // False before the tutorial is completed and beyond the last room; std::out_of_range below 0.
    bool IsLevelBoss(int currentLevel) const;
    // Clamped to the flow; an empty flow changes to the play screen and gives None.
    RoomType GetLevelDefinition(int lvl) const;
    std::vector<int> GetLevelsIndex(const std::vector<RoomType>& types) const;
    std::vector<int> GetLevelsIndex(RoomType type) const { return GetLevelsIndex(std::vector<RoomType>{type}); }
    // Drawn by weight over the first link or definition of the room; none without one.
    std::shared_ptr<LevelVariantSO> GetBossVariant(int roomNumber) const;
    std::shared_ptr<LevelVariantSO> GetRandomWaveVariant(int roomNumber) const;
    // The grading of the run's next room.
    ShaderSettings GetCurrentShaderSettings() const override;
    // The entry with the largest FromLevel (above 0) not beyond lvl, else the first; std::out_of_range
    // for an empty list.
    ShaderSettings GetShaderSettingsByLvl(int lvl) const;
    // 100 only for a finished room before the last; otherwise at most 99.
    int GetCompletionPercentage(int stage, int stagePercentage) const;
    std::vector<int> GetLevelWeights() const;
    // (room, 0) for every room, and (room, 1) ... (room, SegmentCount - 1) after it for a wave room.
    std::vector<FlowSegment> GetAllSegmentsFlatten() const;
    // The wave room definition of the room, or none.
    const WaveRoomDefinition* GetWaveDefinition(int roomNumber) const;

    // Unit dispersion: the enemy kinds of a spawner set. A wave room whose definition overrides the
    // dispersion (and has one) asks its own with the segment on a scale of its segment count; every other
    // room asks the flow's with the room number on a scale of LevelCount. Empty without spawners or a
    // dispersion.
    std::vector<UnitSpecs> DetermineUnits(const std::vector<ASpawner*>& spawners, int stage, int segment) const;
    // The use counters back to 1: every pool variant's startingPriority and every grouped unit's Priority.
    void ResetLevelAndUnitPriorities() const;
    // Copies of the flow's groups with the groups of the overriding wave rooms merged in by name.
    std::vector<UnitsGroup> GetAllUnitsGroups() const;

    DifficultyData GetDifficultyData() const { return {baseHpIncrement, baseDmgIncrement, stageDifficultyIncrements}; }
    void SetDifficultyData(const DifficultyData& data);
    void OnRemoteUpdate() override;
    // A remote difficulty that would make a multiplier 0 or less at any entry is refused whole.
    void RemoteUpdate();

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("combatRoomCountToMaxLevel", combatRoomCountToMaxLevel);
        v("expForWorldStart", expForWorldStart);
        v("backgroundShaderSettings", backgroundShaderSettings);
        v("flow", flow);
        v("levelVariants", levelVariants);
        v("variantsOverride", variantsOverride);
        v("baseHpIncrement", baseHpIncrement);
        v("baseDmgIncrement", baseDmgIncrement);
        v("stageDifficultyIncrements", stageDifficultyIncrements);
        v("remoteDifficultyDefinition", remoteDifficultyDefinition);
        v("unitDispersions", unitDispersions);
        v("bossVariants", bossVariants);
        v("waveVariants", waveVariants);
    }

private:
    int CompletionWeight(int room) const;
};

} // namespace quarnis
