#include "view/windows/backdrop/PipelineWindowBlurController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(PipelineWindowBlurController, "Vanto.Windows.PipelineWindowBlurController", "Vanto",
                     AWindowBlurredBackground);

void PipelineWindowBlurController::CreateBackground() {
    throw std::logic_error("[PipelineWindowBlurController] CreateBackground is not implemented");
}

// CreateBackground never succeeds, so no texture is ever held: there is nothing to give back, and a
// window that closes or is destroyed with this backdrop must not fail for it.
void PipelineWindowBlurController::ReleaseBackground() {}

} // namespace quarnis
