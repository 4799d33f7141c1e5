#include "engine/ui/CanvasScaler.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(CanvasScaler, "Engine.UI.CanvasScaler", "Engine", Behaviour);

} // namespace engine
