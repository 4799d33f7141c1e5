/*
 * Registers the world state types with the engine; the base is marked abstract, matching its
 * protected constructor.
 */
#include "persistence/worldskins/GameWorldState.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldState, "Quarnis.GameWorldState", "Quarnis", engine::Asset).Abstract();
ENGINE_REGISTER_TYPE(GameWorldDifficultyState, "Quarnis.GameWorldDifficultyState", "Quarnis", GameWorldState);

} // namespace quarnis
