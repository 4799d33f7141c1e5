/*
 * Lets the parent class handle each show or hide first and then switches the scene object's active
 * flag to match.
 */
#include "view/screens/ScreenRootDeactivateBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootDeactivateBehaviour, "Vanto.Screens.ScreenRootDeactivateBehaviour", "Vanto",
                     ScreenRootParentBehaviour);

void ScreenRootDeactivateBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    ScreenRootParentBehaviour::OnShowView(parentView);
    GetSceneObject()->SetActive(true);
}

void ScreenRootDeactivateBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    ScreenRootParentBehaviour::OnHideView(parentView);
    // Deactivating last means the base handles the hide while the object is still active.
    GetSceneObject()->SetActive(false);
}

} // namespace quarnis
