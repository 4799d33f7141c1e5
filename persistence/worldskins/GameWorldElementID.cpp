/*
 * Registers the id base type and the six slot id types derived from it, each with the same base as
 * its C++ class. The registered names are separate strings, so renaming a class does not change
 * the name it is registered under.
 */
#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldElementID, "Quarnis.GameWorldElementID", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(GameWorldColorID, "Quarnis.GameWorldColorID", "Quarnis", GameWorldElementID);
ENGINE_REGISTER_TYPE(GameWorldSpriteID, "Quarnis.GameWorldSpriteID", "Quarnis", GameWorldElementID);
ENGINE_REGISTER_TYPE(GameWorldTileSpriteID, "Quarnis.GameWorldTileSpriteID", "Quarnis", GameWorldElementID);
ENGINE_REGISTER_TYPE(GameWorldTransformID, "Quarnis.GameWorldTransformID", "Quarnis", GameWorldElementID);
ENGINE_REGISTER_TYPE(GameWorldStateID, "Quarnis.GameWorldStateID", "Quarnis", GameWorldElementID);
ENGINE_REGISTER_TYPE(GameWorldTemplateID, "Quarnis.GameWorldTemplateID", "Quarnis", GameWorldElementID);

} // namespace quarnis
