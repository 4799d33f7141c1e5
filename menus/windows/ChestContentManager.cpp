/*
 * Registers the marker view under its type name, based on AViewBehaviour.
 */
#include "menus/windows/ChestContentManager.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestContentManager, "Quarnis.ChestContentManager", "Quarnis", AViewBehaviour);

} // namespace quarnis
