#pragma once
// One run through a world: the room types in order, the pools of room variants, the boss and wave room
// choices, the enemies' multipliers by room and wave segment, the background grading by room, and the
// room weights that loot and the run's completion read.

#include "runs/levels/ASpawner.h"
#include "runs/levels/FlowSegment.h"
#include "runs/levels/ILevelFlow.h"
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

#include "core/extensions/ShaderSettings.h"

#include "engine/render/AnimationCurve.h"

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
    quarnis::VariantsOverride variantsOverride;
    int baseHpIncrement = 0;
    int baseDmgIncrement = 0;
    std::vector<StageDifficultyItem> stageDifficultyIncrements;
    // The designers' sketch of how health and damage climb; the run reads the increments above.
    engine::AnimationCurve hpCurve;
    engine::AnimationCurve dmgCurve;
    RemoteConfigValueUpdater remoteDifficultyDefinition;
    std::shared_ptr<UnitDispersionDefinition> unitDispersions;
    std::vector<StageVariantLink> bossVariants;
    std::vector<WaveRoomDefinition> waveVariants;

    // The number of the last room: the room count minus 1.
    int LevelCount() const override { return static_cast<int>(flow.size()) - 1; }
    int CombatRoomCountToMaxLevel() const override { return combatRoomCountToMaxLevel; }
    int ExpForWorldStart() const override { return expForWorldStart; }
    float BaseHpMultiplier() const override { return static_cast<float>(baseHpIncrement) / 100.0f; }
    float BaseDmgMultiplier() const override { return static_cast<float>(baseDmgIncrement) / 100.0f; }
    const std::vector<StageVariantLink>& BossVariants() const override { return bossVariants; }
    const std::vector<LevelDefinition>& LevelVariants() const override { return levelVariants; }
    const quarnis::VariantsOverride& VariantsOverride() const override { return variantsOverride; }
    // 1 + the base part + the part of the last stage entry (and segment entry) that fits.
    float GetHpMultiplier(int stage, int segment) const override {
        return 1.0f + BaseHpMultiplier() + StageHpPart(stage, segment);
    }
    float GetDmgMultiplier(int stage, int segment) const override {
        return 1.0f + BaseDmgMultiplier() + StageDmgPart(stage, segment);
    }
    float StageHpPart(int stage, int segment) const;
    float StageDmgPart(int stage, int segment) const;

    bool IsLevelBoss(int currentLevel) const override;
    RoomType GetLevelDefinition(int lvl) const override;
    using ILevelFlow::GetLevelsIndex;
    std::vector<int> GetLevelsIndex(const std::vector<RoomType>& types) const override;
    std::shared_ptr<LevelVariantSO> GetBossVariant(int roomNumber) const override;
    std::shared_ptr<LevelVariantSO> GetRandomWaveVariant(int roomNumber) const override;
    ShaderSettings GetCurrentShaderSettings() const override;
    // The entry with the largest FromLevel (above 0) not beyond lvl, else the first.
    ShaderSettings GetShaderSettingsByLvl(int lvl) const override;
    int GetCompletionPercentage(int stage, int stagePercentage) const override;
    // (room, 0) for every room, and (room, 1) ... (room, SegmentCount - 1) after it for a wave room.
    std::vector<FlowSegment> GetAllSegmentsFlatten() const override;
    std::vector<int> GetLevelWeights() const override;
    // The wave room definition of the room, or none.
    const WaveRoomDefinition* GetWaveDefinition(int roomNumber) const;
    // Every variant a run through this flow can place (pools, early override, boss and wave rooms), each
    // once, in that order; no random draw.
    std::vector<std::shared_ptr<LevelVariantSO>> RoomVariants() const;

    // Unit dispersion: the enemy kinds of a spawner set. A wave room whose definition overrides the
    // dispersion (and has one) asks its own with the segment on a scale of its segment count; every other
    // room asks the flow's with the room number on a scale of LevelCount. Empty without spawners or a
    // dispersion.
    std::vector<UnitSpecs> DetermineUnits(const std::vector<ASpawner*>& spawners, int stage,
                                          int segment) const override;
    // The use counters back to 1: every pool variant's startingPriority and every grouped unit's Priority.
    void ResetLevelAndUnitPriorities() const override;
    // Copies of the flow's groups with the groups of the overriding wave rooms merged in by name.
    std::vector<UnitsGroup> GetAllUnitsGroups() const override;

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
        v("hpCurve", hpCurve);
        v("dmgCurve", dmgCurve);
        v("remoteDifficultyDefinition", remoteDifficultyDefinition);
        v("unitDispersions", unitDispersions);
        v("bossVariants", bossVariants);
        v("waveVariants", waveVariants);
    }

private:
    int CompletionWeight(int room) const;
};

} // namespace quarnis
