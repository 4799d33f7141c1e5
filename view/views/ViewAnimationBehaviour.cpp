/*
 * Registers the animation view, whose behaviour comes entirely from its ViewComponentBehaviourOf
 * base.
 */
#include "view/views/ViewAnimationBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewAnimationBehaviour, "Vanto.UI.ViewAnimationBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
