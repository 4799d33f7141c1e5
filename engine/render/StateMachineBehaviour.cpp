/*
 * Registers the abstract root type of behaviours without a base.
 */
#include "engine/render/StateMachineBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(StateMachineBehaviour, "Engine.StateMachineBehaviour", "Engine");

} // namespace engine
