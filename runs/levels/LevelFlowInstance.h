/*
 * Splits a multiplier into a base part and a stage part. GetHpMultiplier and GetDmgMultiplier are
 * written once and call the virtual BaseHpMultiplier and BaseDmgMultiplier, so the event flow
 * changes the result by overriding just those two. JsonMembers is a non-virtual template, so the
 * derived class calls its base's version itself.
 */
#pragma once
// A level flow kept in a save: its template's own flow, with the multipliers computed from its base
// increments. The event flow replaces the template's base increments with its own; the stage part
// still comes from the template. Without a template the flow has no rooms, pools or gradings.

#include "runs/levels/ILevelFlow.h"
#include "runs/levels/LevelFlowDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class LevelFlowInstance : public ILevelFlow {
public:
    // May be null. Each call looks at it afresh, so it can be filled in after construction, as
    // when the members are read from JSON.
    std::shared_ptr<LevelFlowDefinition> flowTemplate;

    LevelFlowInstance() = default;
    explicit LevelFlowInstance(std::shared_ptr<LevelFlowDefinition> flowTemplate_)
        : flowTemplate(std::move(flowTemplate_)) {}

    // 0 without a template.
    int LevelCount() const override { return flowTemplate ? flowTemplate->LevelCount() : 0; }
    int CombatRoomCountToMaxLevel() const override;
    int ExpForWorldStart() const override;
    float BaseHpMultiplier() const override { return flowTemplate ? flowTemplate->BaseHpMultiplier() : 0.0f; }
    float BaseDmgMultiplier() const override { return flowTemplate ? flowTemplate->BaseDmgMultiplier() : 0.0f; }
    const std::vector<StageVariantLink>& BossVariants() const override;
    const std::vector<LevelDefinition>& LevelVariants() const override;
    const quarnis::VariantsOverride& VariantsOverride() const override;
    // The parts are added, not multiplied: a base of 0.2 and a stage part of 0.3 give 1.5. With no
    // template a plain instance gives 1.0, but an event flow with baseHpIncrement 50 still gives
    // 1.5.
    float GetHpMultiplier(int stage, int segment) const override {
        return 1.0f + BaseHpMultiplier() + (flowTemplate ? flowTemplate->StageHpPart(stage, segment) : 0.0f);
    }
    float GetDmgMultiplier(int stage, int segment) const override {
        return 1.0f + BaseDmgMultiplier() + (flowTemplate ? flowTemplate->StageDmgPart(stage, segment) : 0.0f);
    }
    bool IsLevelBoss(int currentLevel) const override;
    RoomType GetLevelDefinition(int lvl) const override;
    using ILevelFlow::GetLevelsIndex;
    std::vector<int> GetLevelsIndex(const std::vector<RoomType>& types) const override;
    std::shared_ptr<LevelVariantSO> GetBossVariant(int roomNumber) const override;
    std::shared_ptr<LevelVariantSO> GetRandomWaveVariant(int roomNumber) const override;
    ShaderSettings GetCurrentShaderSettings() const override {
        return flowTemplate ? flowTemplate->GetCurrentShaderSettings() : ShaderSettings{};
    }
    ShaderSettings GetShaderSettingsByLvl(int lvl) const override;
    int GetCompletionPercentage(int stage, int stagePercentage) const override;
    std::vector<FlowSegment> GetAllSegmentsFlatten() const override;
    std::vector<int> GetLevelWeights() const override;

    template <class V>
    void JsonMembers(V& v) {
        v("flowTemplate", flowTemplate);
    }
};

class EventLevelFlowInstance : public LevelFlowInstance {
public:
    // Whole percent: 25 becomes 0.25. The cast to float comes before the division, since 25 / 100
    // in integers would be 0.
    int baseHpIncrement = 0;
    int baseDmgIncrement = 0;

    using LevelFlowInstance::LevelFlowInstance;

    float BaseHpMultiplier() const override { return static_cast<float>(baseHpIncrement) / 100.0f; }
    float BaseDmgMultiplier() const override { return static_cast<float>(baseDmgIncrement) / 100.0f; }

    template <class V>
    void JsonMembers(V& v) {
        // This method hides the base's, so without this call flowTemplate would be left out of the
        // event flow's JSON.
        LevelFlowInstance::JsonMembers(v);
        v("baseHpIncrement", baseHpIncrement);
        v("baseDmgIncrement", baseDmgIncrement);
    }
};

} // namespace quarnis
