/*
 * Registers the shiny sweep switch under its type name, with AViewBehaviour as listed base.
 */
#include "menus/widgets/ViewShinyAnimatorBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewShinyAnimatorBehaviour, "Quarnis.ViewShinyAnimatorBehaviour", "Quarnis", AViewBehaviour);

} // namespace quarnis
