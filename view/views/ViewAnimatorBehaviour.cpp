/*
 * Registers the animator view, whose switching comes entirely from its
 * IgnorableViewComponentBehaviourOf base.
 */
#include "view/views/ViewAnimatorBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewAnimatorBehaviour, "Vanto.UI.ViewAnimatorBehaviour", "Vanto", AViewBehaviour);

} // namespace quarnis
