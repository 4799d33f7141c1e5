/*
 * Registers the physics settings type as an Asset named Engine.Physics2DSettings.
 */
#include "engine/physics/Physics2DSettings.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(Physics2DSettings, "Engine.Physics2DSettings", "Engine", Asset);

} // namespace engine
