/*
 * Does the work of a delta bar view with anchored fills, which resize a layout rectangle, while
 * colours go to separate image references.
 */
#include "view/progress/DeltaProgressBarViewSliced.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DeltaProgressBarViewSliced, "Vanto.UI.DeltaProgressBarViewSliced", "Vanto",
                     ABaseDeltaProgressBarView);

void DeltaProgressBarViewSliced::SetFill(const engine::Ref<AnchoredProgressBarFill>& fill, float amount) {
    // The fill clamps to 0..1, so setting 1.3 makes GetFill return 1.
    if (AnchoredProgressBarFill* target = fill.Get()) target->SetFillAmount(amount);
}

float DeltaProgressBarViewSliced::GetFill(const engine::Ref<AnchoredProgressBarFill>& fill) {
    const AnchoredProgressBarFill* target = fill.Get();
    return target != nullptr ? target->FillAmount() : 0.0f;
}

// Takes an image because the anchored fill has no colour to set.
void DeltaProgressBarViewSliced::SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* target = image.Get()) target->SetColor(color);
}

} // namespace quarnis
