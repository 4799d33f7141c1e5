/*
 * Registers the rect mask type under a name, based on Behaviour.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(RectMask2D, "Engine.UI.RectMask2D", "Engine", Behaviour);

} // namespace engine
