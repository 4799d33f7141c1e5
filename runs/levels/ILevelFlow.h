#pragma once
// A level flow as the run, the room selector, loot and the windows use it: the flow asset itself for a
// classic or tutorial run, an event flow instance around a preset flow for a daily task.

#include "runs/levels/FlowSegment.h"
#include "runs/levels/LevelFlowRecords.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/levels/RoomType.h"

#include "persistence/worldskins/IGameBundle.h"

#include "core/extensions/ShaderSettings.h"

#include <memory>
#include <vector>

namespace quarnis {

class ILevelFlow : public IBundleLevelFlow {
public:
    // The number of the last room: the room count minus 1.
    int LevelCount() const override = 0;
    virtual int CombatRoomCountToMaxLevel() const = 0;
    virtual int ExpForWorldStart() const = 0;
    virtual float BaseHpMultiplier() const = 0;
    virtual float BaseDmgMultiplier() const = 0;
    virtual const std::vector<StageVariantLink>& BossVariants() const = 0;
    virtual const std::vector<LevelDefinition>& LevelVariants() const = 0;
    virtual const quarnis::VariantsOverride& VariantsOverride() const = 0;
    virtual float GetHpMultiplier(int stage, int segment) const = 0;
    virtual float GetDmgMultiplier(int stage, int segment) const = 0;
    virtual bool IsLastLevel(int lvl) const { return lvl >= LevelCount(); }
    // False before the tutorial is completed and beyond the last room; std::out_of_range below 0.
    virtual bool IsLevelBoss(int currentLevel) const = 0;
    // Clamped to the flow; an empty flow changes to the play screen and gives None.
    virtual RoomType GetLevelDefinition(int lvl) const = 0;
    // The room numbers, rising, whose type is one of these.
    virtual std::vector<int> GetLevelsIndex(const std::vector<RoomType>& types) const = 0;
    virtual std::vector<int> GetLevelsIndex(RoomType type) const { return GetLevelsIndex(std::vector<RoomType>{type}); }
    // Drawn by weight over the first link or definition of the room; none without one.
    virtual std::shared_ptr<LevelVariantSO> GetBossVariant(int roomNumber) const = 0;
    virtual std::shared_ptr<LevelVariantSO> GetRandomWaveVariant(int roomNumber) const = 0;
    // The grading of the run's next room.
    ShaderSettings GetCurrentShaderSettings() const override = 0;
    // std::out_of_range for a flow without gradings.
    virtual ShaderSettings GetShaderSettingsByLvl(int lvl) const = 0;
    // 100 only for a finished room before the last; otherwise at most 99.
    virtual int GetCompletionPercentage(int stage, int stagePercentage) const = 0;
    virtual std::vector<FlowSegment> GetAllSegmentsFlatten() const = 0;
    // The share of the run's loot per room.
    virtual std::vector<int> GetLevelWeights() const = 0;
};

} // namespace quarnis
