/*
 * Maps the shown flag onto the canvas group's alpha and its two input switches.
 */
#include "view/views/ViewCanvasGroupBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewCanvasGroupBehaviour, "Vanto.UI.ViewCanvasGroupBehaviour", "Vanto", AViewBehaviour);

void ViewCanvasGroupBehaviour::Switch(engine::CanvasGroup& component, bool shown) {
    component.SetAlpha(shown ? 1.0f : 0.0f);
    // Showing with _interactable false gives alpha 1 but no interaction; hiding turns both
    // switches off.
    component.SetInteractable(shown && _interactable);
    component.SetBlocksRaycasts(shown && _blocksRaycasts);
}

} // namespace quarnis
