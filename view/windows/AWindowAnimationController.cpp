/*
 * Registers the abstract window animation controller as a described type based on ScriptBehaviour.
 */
#include "view/windows/AWindowAnimationController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowAnimationController, "Vanto.Windows.AWindowAnimationController", "Vanto",
                     engine::ScriptBehaviour);

} // namespace quarnis
