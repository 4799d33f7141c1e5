/*
 * Registers the screen root that can have child views, naming BaseParentViewBehaviour as its base.
 */
#include "view/screens/ScreenRootParentBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootParentBehaviour, "Vanto.Screens.ScreenRootParentBehaviour", "Vanto",
                     BaseParentViewBehaviour);

} // namespace quarnis
