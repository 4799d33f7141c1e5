/*
 * Recolours the fill of the bar on the same scene object each time that bar reports a change.
 * Awake finds the bar, subscribes and colours once; after that OnChange turns the displayed
 * progress into a share of the range's maximum and GetColor blends the two colours.
 */
#include "view/progress/ProgressBarGradientColorController.h"

#include "view/progress/AProgressBarController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(ProgressBarGradientColorController, "Vanto.UI.ProgressBarGradientColorController", "Vanto",
                     engine::ScriptBehaviour);

void ProgressBarGradientColorController::Awake() {
    auto* bar = GetSceneObject()->GetComponent<AProgressBarController>();
    if (bar == nullptr) {
        engine::Log::Error("[ProgressBarGradientColorController] " + GetSceneObject()->Name() +
                           " has no AProgressBarController");
        return;
    }
    _progressBarController = bar;
    bar->OnChangeEvent.Add(base::runtime::Delegate<void(AProgressBarController&)>::Bind(
        this, &ProgressBarGradientColorController::OnChange));
    // The event reports only later changes, so the first colour is applied by hand.
    OnChange(*bar);
}

void ProgressBarGradientColorController::OnChange(AProgressBarController& bar) {
    const float value = bar.DisplayedProgress() / bar.Range.y;
    if (AProgressBarController* own = _progressBarController.Get()) own->SetFIllColor(GetColor(value));
}

engine::Color ProgressBarGradientColorController::GetColor(float value) const {
    // Squaring keeps the colour near EmptyColor for longer: 5 of 10 gives 0.5 and a factor of
    // 0.25, with the default colours (0.75, 0.25, 0, 1).
    float factor = value * value;
    if (std::isnan(factor)) factor = 0.0f;
    return engine::Color::Lerp(EmptyColor, FullColor, factor);
}

} // namespace quarnis
