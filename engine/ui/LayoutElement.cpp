#include "engine/ui/LayoutElement.h"

#include "engine/assets/DescribedTypeOf.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutElement, "Engine.UI.LayoutElement", "Engine", Behaviour);

} // namespace engine
