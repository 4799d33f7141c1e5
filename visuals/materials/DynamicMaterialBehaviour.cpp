/*
 * Registers the view switch for dynamic materials, with AViewBehaviour as its base type.
 */
#include "visuals/materials/DynamicMaterialBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DynamicMaterialBehaviour, "Quarnis.DynamicMaterialBehaviour", "Quarnis", AViewBehaviour);

} // namespace quarnis
