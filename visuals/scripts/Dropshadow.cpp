/*
 * Registers the component type with the engine and adds no behaviour.
 */
#include "visuals/scripts/Dropshadow.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(Dropshadow, "Quarnis.Dropshadow", "Quarnis", engine::ScriptBehaviour);

} // namespace quarnis
