/*
 * Registers the abstract scene object reference and its concrete asset class under their type
 * names, so that described assets can refer to them.
 */
#include "view/tutorials/ATutorialSceneObjectReference.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialSceneObjectReference, "Vanto.Tutorials.ATutorialSceneObjectReference", "Vanto",
                     engine::Asset)
    .Abstract();
ENGINE_REGISTER_TYPE(TutorialSceneObjectReference, "Vanto.Tutorials.TutorialSceneObjectReference", "Vanto",
                     ATutorialSceneObjectReference, engine::Asset);

} // namespace quarnis
