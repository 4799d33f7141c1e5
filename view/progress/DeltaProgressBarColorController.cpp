/*
 * Subscribes to the delta bar beside it and picks the delta fill's colour anew on each change the
 * bar raises, including the steps of its animation.
 */
#include "view/progress/DeltaProgressBarColorController.h"

#include "view/progress/DeltaProgressBarController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DeltaProgressBarColorController, "Vanto.UI.DeltaProgressBarColorController", "Vanto",
                     engine::ScriptBehaviour);

void DeltaProgressBarColorController::Awake() {
    auto* bar = GetSceneObject()->GetComponent<DeltaProgressBarController>();
    if (bar == nullptr) {
        engine::Log::Error("[DeltaProgressBarColorController] " + GetSceneObject()->Name() +
                           " has no DeltaProgressBarController");
        return;
    }
    _progressBarController = bar;
    bar->OnChangeEvent.Add(
        base::runtime::Delegate<void(AProgressBarController&)>::Bind(this, &DeltaProgressBarColorController::OnChange));
    // Run once by hand, since the bar may have raised changes before the subscription existed.
    OnChange(*bar);
}

void DeltaProgressBarColorController::OnChange(AProgressBarController& bar) {
    auto* delta = dynamic_cast<DeltaProgressBarController*>(&bar);
    if (delta == nullptr) return;
    // Progress 0.5 with 0.8 displayed gives -0.3, the decreasing colour. Once the displayed value
    // has caught up the difference is 0, which counts as increasing.
    const engine::Color color =
        delta->Progress() - delta->DisplayedProgress() < 0.0f ? DecreasingColor : IncreasingColor;
    if (ABaseDeltaProgressBarView* view = delta->ProgressBarView.Get()) view->SetDeltaFillColor(color);
}

} // namespace quarnis
