/*
 * Answers an ILevelFlow's questions by passing them on to the flow template it holds. While there
 * is no template, counts come back as 0, pools and lists as empty, variants as null and the room
 * type as None, so callers need no template check of their own. The exception is
 * GetShaderSettingsByLvl, which throws. The file also registers the flow types, each derived one
 * naming its base.
 */
#include "runs/levels/LevelFlowInstance.h"

#include "runs/levels/FlowDefinitions.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(FlowDefinitions, "Quarnis.FlowDefinitions", "Quarnis", engine::Asset);
PLATFORM_REGISTER_TYPE(ILevelFlow, "Quarnis.ILevelFlow", "Quarnis");
PLATFORM_REGISTER_JSON_TYPE(LevelFlowInstance, "Quarnis.LevelFlowInstance", "Quarnis", ILevelFlow)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "LevelFlowInstance");
PLATFORM_REGISTER_JSON_TYPE(EventLevelFlowInstance, "Quarnis.EventLevelFlowInstance", "Quarnis", LevelFlowInstance)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "EventLevelFlowInstance");

namespace {

// The getters that return a reference need an object that outlives the call. One constant empty
// object per type serves them for the rest of the program; a temporary would leave the reference
// dangling.
template <class T>
const T& Empty() {
    static const T empty{};
    return empty;
}

} // namespace

int LevelFlowInstance::CombatRoomCountToMaxLevel() const {
    return flowTemplate ? flowTemplate->CombatRoomCountToMaxLevel() : 0;
}

int LevelFlowInstance::ExpForWorldStart() const { return flowTemplate ? flowTemplate->ExpForWorldStart() : 0; }

const std::vector<StageVariantLink>& LevelFlowInstance::BossVariants() const {
    return flowTemplate ? flowTemplate->BossVariants() : Empty<std::vector<StageVariantLink>>();
}

const std::vector<LevelDefinition>& LevelFlowInstance::LevelVariants() const {
    return flowTemplate ? flowTemplate->LevelVariants() : Empty<std::vector<LevelDefinition>>();
}

const VariantsOverride& LevelFlowInstance::VariantsOverride() const {
    // Inside the class the plain name VariantsOverride means this method, so the type has to be
    // written with its namespace.
    return flowTemplate ? flowTemplate->VariantsOverride() : Empty<quarnis::VariantsOverride>();
}

bool LevelFlowInstance::IsLevelBoss(int currentLevel) const {
    // Checked before the template, so -1 throws even for a flow without one, while 0 then simply
    // gives false.
    if (currentLevel < 0) throw std::out_of_range("currentLevel: " + std::to_string(currentLevel));
    return flowTemplate && flowTemplate->IsLevelBoss(currentLevel);
}

RoomType LevelFlowInstance::GetLevelDefinition(int lvl) const {
    return flowTemplate ? flowTemplate->GetLevelDefinition(lvl) : RoomType::None;
}

std::vector<int> LevelFlowInstance::GetLevelsIndex(const std::vector<RoomType>& types) const {
    return flowTemplate ? flowTemplate->GetLevelsIndex(types) : std::vector<int>{};
}

// Without a template the null result reaches LevelSelector::LoadNextLevel, which reports it and
// ends the run with an error.
std::shared_ptr<LevelVariantSO> LevelFlowInstance::GetBossVariant(int roomNumber) const {
    return flowTemplate ? flowTemplate->GetBossVariant(roomNumber) : nullptr;
}

std::shared_ptr<LevelVariantSO> LevelFlowInstance::GetRandomWaveVariant(int roomNumber) const {
    return flowTemplate ? flowTemplate->GetRandomWaveVariant(roomNumber) : nullptr;
}

ShaderSettings LevelFlowInstance::GetShaderSettingsByLvl(int lvl) const {
    // Unlike GetCurrentShaderSettings, which falls back to default settings, a lookup by level has
    // no fallback here.
    if (!flowTemplate) throw std::out_of_range("backgroundShaderSettings is empty");
    return flowTemplate->GetShaderSettingsByLvl(lvl);
}

int LevelFlowInstance::GetCompletionPercentage(int stage, int stagePercentage) const {
    return flowTemplate ? flowTemplate->GetCompletionPercentage(stage, stagePercentage) : 0;
}

std::vector<FlowSegment> LevelFlowInstance::GetAllSegmentsFlatten() const {
    return flowTemplate ? flowTemplate->GetAllSegmentsFlatten() : std::vector<FlowSegment>{};
}

std::vector<int> LevelFlowInstance::GetLevelWeights() const {
    return flowTemplate ? flowTemplate->GetLevelWeights() : std::vector<int>{};
}

} // namespace quarnis
