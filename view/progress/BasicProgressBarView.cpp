/*
 * Passes the fill amount and colour on unchanged to one image, which is looked up anew on every
 * call instead of being kept as a raw pointer.
 */
#include "view/progress/BasicProgressBarView.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(BasicProgressBarView, "Vanto.UI.BasicProgressBarView", "Vanto", engine::ScriptBehaviour);

void BasicProgressBarView::SetFill(float fill) {
    if (engine::Image* image = FillImage.Get()) image->SetFillAmount(fill);
}

void BasicProgressBarView::SetFillColor(engine::Color color) {
    if (engine::Image* image = FillImage.Get()) image->SetColor(color);
}

} // namespace quarnis
