/*
 * Writes a bar's progress into a label as a percentage, either directly or through a tween.
 * Showing subscribes to the bar's change event and hiding unsubscribes. Both paths end in
 * DisplayPercentage, which also remembers the value so that the next tween can start from what the
 * label shows.
 */
#include "view/progress/ProgressBarPercentageDisplay.h"

#include "view/progress/AProgressBarController.h"
#include "view/progress/DeltaProgressBarController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"

#include "base/runtime/NumberFormat.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(ProgressBarPercentageDisplay, "Vanto.UI.ProgressBarPercentageDisplay", "Vanto", AViewBehaviour);

namespace {
using ChangeDelegate = base::runtime::Delegate<void(AProgressBarController&)>;
}

void ProgressBarPercentageDisplay::OnShowView(BaseParentViewBehaviour* /*parentView*/) {
    AProgressBarController* bar = ProgressBarController.Get();
    if (bar == nullptr) return;
    bar->OnChangeEvent.Add(ChangeDelegate::Bind(this, &ProgressBarPercentageDisplay::OnProgressChanged));
    // The first number is written directly, since the event brings only later changes.
    DisplayPercentage(bar->Progress());
}

void ProgressBarPercentageDisplay::OnHideView(BaseParentViewBehaviour* /*parentView*/) {
    AProgressBarController* bar = ProgressBarController.Get();
    if (bar == nullptr) return;
    // Removal works with a newly bound delegate, so it has to name the same object and method as
    // the one added in OnShowView.
    bar->OnChangeEvent.Remove(ChangeDelegate::Bind(this, &ProgressBarPercentageDisplay::OnProgressChanged));
}

void ProgressBarPercentageDisplay::DisplayPercentage(float valueBetweenZeroOne) {
    _lastShownValue = valueBetweenZeroOne;
    if (engine::RichTextLabel* text = ValueText.Get()) text->SetText(GetPercentageString(valueBetweenZeroOne));
}

std::string ProgressBarPercentageDisplay::GetPercentageString(float valueBetweenZeroOne) {
    return base::runtime::FormatComposite("{0:0}%", valueBetweenZeroOne * 100.0f);
}

void ProgressBarPercentageDisplay::OnProgressChanged(AProgressBarController& bar) {
    auto* delta = dynamic_cast<DeltaProgressBarController*>(ProgressBarController.Get());
    // The stored target keeps the bar's own animation steps from restarting the tween: once 0.8 is
    // stored, further events with progress 0.8 fail this test and take the direct write below.
    if (delta != nullptr && delta->Animate() &&
        std::abs(delta->Progress() - _currentTweenTarget) > engine::Mathf::Epsilon) {
        // The previous tween is found by its target, this display, and stopped without completing.
        // It has to go before the new one is made, because both carry the same target and would
        // write the same label.
        platform::tween::Tweens::Kill(this, false);
        _currentTweenTarget = delta->Progress();
        ProgressBarPercentageDisplay* self = this;
        // From the number shown now: the bar's own steps rewrite it until this tween starts.
        const float from = _lastShownValue;
        // The number uses the bar's Duration but its own easing.
        platform::tween::Tweens::To<float>([from] { return from; },
                                           [self](float value) { self->DisplayPercentage(value); }, delta->Progress(),
                                           delta->Duration)
            .SetEase(platform::tween::Ease::OutCubic)
            .SetTarget(this);
        return;
    }
    DisplayPercentage(bar.Progress());
}

} // namespace quarnis
