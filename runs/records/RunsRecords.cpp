// The run records registered with the catalogue, so that templates and scenes can hold them; in the
// data library, linked whole, so every program that links a record links its registration.
#include "runs/records/IInGameLuckyWheelDefinitionPack.h"
#include "runs/records/LootVisualRecord.h"
#include "runs/records/StageRewardWorldDefinition.h"
#include "runs/records/UnitCountPair.h"

#include "combat/records/UnitRecord.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UnitCountPair, "Quarnis.UnitCountPair", "Quarnis");
ENGINE_REGISTER_TYPE(LootVisualRecord, "Quarnis.LootVisualRecord", "Quarnis", engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(StageRewardDefinition, "Quarnis.StageRewardDefinition", "Quarnis");
ENGINE_REGISTER_TYPE(StageRewardWorldDefinition, "Quarnis.StageRewardWorldDefinition", "Quarnis", engine::Asset,
                     IRemoteConfigUpdatable);
ENGINE_REGISTER_TYPE(IInGameLuckyWheelDefinitionPack, "Quarnis.IInGameLuckyWheelDefinitionPack", "Quarnis",
                     engine::Asset)
    .Abstract();

} // namespace quarnis
