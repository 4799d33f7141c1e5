/*
 * Registers the mark as a script behaviour without logic of its own.
 */
#include "visuals/scripts/GridItem.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GridItem, "Quarnis.GridItem", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
