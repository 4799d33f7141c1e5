/*
 * Registers LevelMap with the engine as a kind of ParentViewBehaviour.
 */
#include "runs/levels/LevelMap.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LevelMap, "Quarnis.LevelMap", "Quarnis", ParentViewBehaviour);

} // namespace quarnis
