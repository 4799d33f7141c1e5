/*
 * Registers the type with AViewBehaviour as its base; the switching is inherited from
 * ViewComponentSwitch.
 */
#include "menus/widgets/DynamicMaterialAnimatorBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DynamicMaterialAnimatorBehaviour, "Quarnis.DynamicMaterialAnimatorBehaviour", "Quarnis",
                     AViewBehaviour);

} // namespace quarnis
