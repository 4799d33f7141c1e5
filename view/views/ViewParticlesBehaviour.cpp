/*
 * Registers the UI particles view with AViewBehaviour as its listed base.
 */
#include "view/views/ViewParticlesBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewParticlesBehaviour, "Vanto.UI.ViewParticlesBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
