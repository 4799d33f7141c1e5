#include "runs/levels/LevelFlowDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelType, "Quarnis.LevelType", "Quarnis");
ENGINE_REGISTER_TYPE(LevelFlowDefinition, "Quarnis.LevelFlowDefinition", "Quarnis", SavedDefinition);

} // namespace quarnis
