// The registrations of the stock layout groups, whose headers hold their code.
#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalLayoutGroup, "Engine.UI.HorizontalLayoutGroup", "Engine", Behaviour);
ENGINE_REGISTER_TYPE(GridLayoutGroup, "Engine.UI.GridLayoutGroup", "Engine", Behaviour);
ENGINE_REGISTER_TYPE(VerticalLayoutGroup, "Engine.UI.VerticalLayoutGroup", "Engine", Behaviour);

} // namespace engine
