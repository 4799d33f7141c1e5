/*
 * Connects the progress logic to a view that may be absent: without one, the fill and colour steps
 * are skipped while progress is still stored and changes are still raised.
 */
#include "view/progress/BasicProgressBarController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BasicProgressBarController, "Vanto.UI.BasicProgressBarController", "Vanto",
                     AProgressBarController);

void BasicProgressBarController::SetFIllColor(engine::Color color) {
    if (BasicProgressBarView* view = ProgressBarView.Get()) view->SetFillColor(color);
}

void BasicProgressBarController::SetViewFill(float fill) {
    if (BasicProgressBarView* view = ProgressBarView.Get()) view->SetFill(fill);
}

void BasicProgressBarController::ProgressChanged() {
    SetViewFill(Progress());
    // Raised after the fill is written, so listeners find the view up to date.
    AProgressBarController::ProgressChanged();
}

} // namespace quarnis
