/*
 * Decides by one comparison which of two fills rests and which one animates, and keeps that choice
 * so that later steps reach the same fill. Setup has to come before SetDeltaProgress for each new
 * change, because the mode is decided nowhere else.
 */
#include "view/progress/ABaseDeltaProgressBarView.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ABaseDeltaProgressBarView, "Vanto.UI.ABaseDeltaProgressBarView", "Vanto", engine::ScriptBehaviour);

void ABaseDeltaProgressBarView::Setup(float targetFill, float currentFill) {
    _targetFill = targetFill;
    // Going from 0.8 to 0.5 gives -0.3, a loss: main 0.5, delta 0.8. Going from 0.5 to 0.8 puts
    // main at 0.5 and delta at 0.8 too, but then main is the one that moves.
    _currentMode = targetFill - currentFill < 0.0f ? BarMode::Decreasing : BarMode::Increasing;
    SetMainFill(targetFill);
    if (_currentMode == BarMode::Decreasing) {
        SetMainFill(_targetFill);
        SetDeltaFill(currentFill);
    } else {
        SetMainFill(currentFill);
        SetDeltaFill(_targetFill);
    }
    SetDeltaProgress(currentFill);
}

void ABaseDeltaProgressBarView::SetDeltaProgress(float progress) {
    switch (_currentMode) {
    case BarMode::Decreasing: SetDeltaFill(progress); break;
    case BarMode::Increasing: SetMainFill(progress); break;
    default:
        throw std::out_of_range("[ABaseDeltaProgressBarView] unknown bar mode " +
                                std::to_string(static_cast<int>(_currentMode)));
    }
}

} // namespace quarnis
