/*
 * Registers the plain screen root type, with ABaseViewBehaviour named as its base.
 */
#include "view/screens/ScreenRootBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootBehaviour, "Vanto.Screens.ScreenRootBehaviour", "Vanto", ABaseViewBehaviour);

} // namespace quarnis
