/*
 * Routes the main and delta operations through three shared helpers that take the image reference
 * as an argument and check it before use.
 */
#include "view/progress/DeltaProgressBarView.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DeltaProgressBarView, "Vanto.UI.DeltaProgressBarView", "Vanto", ABaseDeltaProgressBarView);

void DeltaProgressBarView::SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* target = image.Get()) target->SetFillAmount(fill);
}

// A result of 0 can mean an empty fill or a missing image; callers can't tell them apart.
float DeltaProgressBarView::GetFill(const engine::Ref<engine::Image>& image) {
    const engine::Image* target = image.Get();
    return target != nullptr ? target->FillAmount() : 0.0f;
}

void DeltaProgressBarView::SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* target = image.Get()) target->SetColor(color);
}

} // namespace quarnis
