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
    ScreenRootParentBehaviour::Awake();
}

void ScreenRootCanvasBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    ScreenRootParentBehaviour::OnShowView(parentView);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(true);
}

void ScreenRootCanvasBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    ScreenRootParentBehaviour::OnHideView(parentView);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    if (engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(false);
}

void ScreenRootCanvasBehaviour::OnDestroy() {
    ScreenRootParentBehaviour::OnDestroy();
    _canvasGroup = {};
    _graphicRaycaster = {};
}

} // namespace quarnis
