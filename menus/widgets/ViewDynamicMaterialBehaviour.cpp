/*
 * Registers the material switch under its type name, with AViewBehaviour as listed base.
 */
#include "menus/widgets/ViewDynamicMaterialBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewDynamicMaterialBehaviour, "Quarnis.ViewDynamicMaterialBehaviour", "Quarnis", AViewBehaviour);

} // namespace quarnis
