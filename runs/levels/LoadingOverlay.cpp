/*
 * Activates the overlay's object, then adjusts its canvas group when there is one; without a
 * group, showing the overlay comes down to the activation alone.
 */
#include "runs/levels/LoadingOverlay.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LoadingOverlay, "Quarnis.LoadingOverlay", "Quarnis", ALevelLoadingOverlay);

void LoadingOverlay::ShowInstantly() {
    GetSceneObject()->SetActive(true);
    if (auto* group = GetSceneObject()->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

} // namespace quarnis
