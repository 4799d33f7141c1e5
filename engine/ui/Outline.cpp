#include "engine/ui/Outline.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(Outline, "Engine.UI.Outline", "Engine", Behaviour);

} // namespace engine
