// The run records registered with the catalogue for the programs that link the runs library.
#include "runs/records/RunsRecordTypes.h"

#include "runs/records/LuckyWheelDefinitionPack.h"
#include "runs/records/StageRewardWorldDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// A world's stage rewards hold a remote binding, which lives in the persistence library: they are
// registered here rather than with the records that programs linking only the core read.
ENGINE_REGISTER_TYPE(StageRewardDefinition, "Quarnis.StageRewardDefinition", "Quarnis");
ENGINE_REGISTER_TYPE(StageRewardWorldDefinition, "Quarnis.StageRewardWorldDefinition", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(LuckyWheelDefinitionPack, "Quarnis.LuckyWheelDefinitionPack", "Quarnis", engine::Asset);

} // namespace quarnis
