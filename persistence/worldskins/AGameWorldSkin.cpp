/*
 * Registers the skin base type as abstract, matching its pure virtual look-ups.
 */
#include "persistence/worldskins/AGameWorldSkin.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AGameWorldSkin, "Quarnis.AGameWorldSkin", "Quarnis", SavedDefinition).Abstract();

} // namespace quarnis
