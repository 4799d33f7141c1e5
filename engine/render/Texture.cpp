/*
 * Registers Texture as an Asset type, the base Texture2D names.
 */
#include "engine/render/Texture.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

PLATFORM_REGISTER_TYPE(Texture, "Engine.Texture", "Engine", Asset);

} // namespace engine
