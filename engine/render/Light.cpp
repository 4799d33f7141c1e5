#include "engine/render/Light.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(Light, "Engine.Light", "Engine", Behaviour);

} // namespace engine
