/*
 * Registers the animation hook with the engine; its behaviour is inline in the header.
 */
#include "equipment/windows/RarityUpAnimatorHandler.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RarityUpAnimatorHandler, "Quarnis.RarityUpAnimatorHandler", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
