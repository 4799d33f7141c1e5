#include "view/screens/ScreenRootBehaviour.h"

#include "view/screens/BaseScreenController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootBehaviour, "Vanto.Screens.ScreenRootBehaviour", "Vanto", ABaseViewBehaviour);

void ScreenRootBehaviour::Awake() {
    if (_linkType == ViewBehaviourLinkType::Dynamic) FindAndLinkToScreenController();
}

bool ScreenRootBehaviour::FindAndLinkToScreenController() { return BaseScreenController::LinkToSceneController(this); }

} // namespace quarnis
