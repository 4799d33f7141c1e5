/*
 * Fetches or adds the canvas group and raycaster in Awake, then switches both through ApplyShown
 * after the parent class has handled each show or hide. The scene object itself is not deactivated
 * here.
 */
#include "view/screens/ScreenRootCanvasBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ScreenRootCanvasBehaviour, "Vanto.Screens.ScreenRootCanvasBehaviour", "Vanto",
                     ScreenRootParentBehaviour);

void ScreenRootCanvasBehaviour::Awake() {
    _canvasGroup = GetSceneObject()->GetOrAddComponent<engine::CanvasGroup>();
    _canvasGroup->SetAlpha(1.0f);
    _graphicRaycaster = GetSceneObject()->GetOrAddComponent<engine::GraphicRaycaster>();
    // Comes last because the base Awake may already link this root to its controller, and by then
    // both components are in place.
    ScreenRootParentBehaviour::Awake();
}

void ScreenRootCanvasBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    ScreenRootParentBehaviour::OnShowView(parentView);
    ApplyShown(true);
}

void ScreenRootCanvasBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    ScreenRootParentBehaviour::OnHideView(parentView);
    ApplyShown(false);
}

void ScreenRootCanvasBehaviour::ApplyShown(bool shown) {
    // Either reference can be empty, as after OnDestroy, so each component is switched only if it
    // is still there.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetInteractable(shown);
        group->SetBlocksRaycasts(shown);
    }
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(shown);
}

void ScreenRootCanvasBehaviour::OnDestroy() {
    ScreenRootParentBehaviour::OnDestroy();
    _canvasGroup = {};
    _graphicRaycaster = {};
}

} // namespace quarnis
