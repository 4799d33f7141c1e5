/*
 * Registers the behaviour's type with the engine, naming AViewBehaviour as its base.
 */
#include "visuals/materials/ShinyAnimatorBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShinyAnimatorBehaviour, "Quarnis.ShinyAnimatorBehaviour", "Quarnis", AViewBehaviour);

} // namespace quarnis
