#include "view/progress/AProgressBarController.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(AProgressBarController, "Vanto.UI.AProgressBarController", "Vanto", engine::ScriptBehaviour);

void AProgressBarController::SetProgressValue(float value) {
    SetProgress(value);
    ProgressChanged();
}

void AProgressBarController::SetProgress(float progress) {
    // Not std::clamp: a designer's range the wrong way round gives its minimum, not undefined results.
    if (Constrain) progress = std::max(Range.x, std::min(progress, Range.y));
    _progress = progress;
}

void AProgressBarController::ProgressChanged() {
    if (!OnChangeEvent.Empty()) OnChangeEvent.Invoke(*this);
}

} // namespace quarnis
