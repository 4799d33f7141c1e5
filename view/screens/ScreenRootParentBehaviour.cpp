#include "view/screens/ScreenRootParentBehaviour.h"

#include "view/screens/BaseScreenController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootParentBehaviour, "Vanto.Screens.ScreenRootParentBehaviour", "Vanto",
                     BaseParentViewBehaviour);

void ScreenRootParentBehaviour::Awake() {
    BaseParentViewBehaviour::Awake();
    if (_linkType == ViewBehaviourLinkType::Dynamic) FindAndLinkToScreenController();
}

bool ScreenRootParentBehaviour::FindAndLinkToScreenController() {
    return BaseScreenController::LinkToSceneController(this);
}

} // namespace quarnis
