/*
 * Registers the trail renderer view with AViewBehaviour as its listed base.
 */
#include "view/views/ViewTrailRendererBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewTrailRendererBehaviour, "Vanto.UI.ViewTrailRendererBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
