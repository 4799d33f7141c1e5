/*
 * Registers the window catalogue with the engine's type system as an asset.
 */
#include "view/game/WindowProvider.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowProvider, "Quarnis.WindowProvider", "Quarnis", engine::Asset);

} // namespace quarnis
