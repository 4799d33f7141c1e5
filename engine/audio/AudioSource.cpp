/*
 * Registers AudioSource under the type name Engine.AudioSource with Behaviour as its base.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(AudioSource, "Engine.AudioSource", "Engine", Behaviour);

} // namespace engine
