/*
 * Registers the rectangular mask view with AViewBehaviour as its listed base.
 */
#include "view/views/ViewRectMask2DBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewRectMask2DBehaviour, "Vanto.UI.ViewRectMask2DBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
