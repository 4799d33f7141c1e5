/*
 * Registers the sprite definition by name, with SavedDefinition as its base.
 */
#include "menus/windows/SpriteHolder.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SpriteHolder, "Quarnis.SpriteHolder", "Quarnis", SavedDefinition);

} // namespace quarnis
