#include "view/windows/backdrop/PipelineWindowBlurController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(PipelineWindowBlurController, "Vanto.Windows.PipelineWindowBlurController", "Vanto",
                     AWindowBlurredBackground);

void PipelineWindowBlurController::CreateBackground() {
    throw std::logic_error("[PipelineWindowBlurController] CreateBackground is not implemented");
}

void PipelineWindowBlurController::ReleaseBackground() {
    throw std::logic_error("[PipelineWindowBlurController] ReleaseBackground is not implemented");
}

} // namespace quarnis
