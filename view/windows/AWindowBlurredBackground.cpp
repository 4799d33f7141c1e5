/*
 * Registers the abstract window backdrop as a described type based on ScriptBehaviour.
 */
#include "view/windows/AWindowBlurredBackground.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AWindowBlurredBackground, "Vanto.Windows.AWindowBlurredBackground", "Vanto",
                     engine::ScriptBehaviour);

} // namespace quarnis
