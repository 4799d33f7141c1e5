/*
 * Registers the particle system view, listing AViewBehaviour as base rather than the template
 * between them.
 */
#include "view/views/ViewParticleSystemBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewParticleSystemBehaviour, "Vanto.UI.ViewParticleSystemBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
