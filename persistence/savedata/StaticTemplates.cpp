/*
 * Registers StaticTemplates with the engine as a kind of asset.
 */
#include "persistence/savedata/StaticTemplates.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StaticTemplates, "Quarnis.StaticTemplates", "Quarnis", engine::Asset);

} // namespace quarnis
