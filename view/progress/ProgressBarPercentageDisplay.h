#pragma once
// Shows a bar's progress as a whole percentage while the display is shown. For an animating delta bar
// the number runs to the new value on a tween of its own, at once and without the bar's delay.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/RichTextLabel.h"

#include <string>

namespace quarnis {

class AProgressBarController;
class BaseParentViewBehaviour;

class ProgressBarPercentageDisplay : public AViewBehaviour {
public:
    using AViewBehaviour::OnHideView;
    using AViewBehaviour::OnShowView;
    // These replace the base's handling: the display keeps no shown state of its own, and a second
    // show without a hide listens twice.
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    void DisplayPercentage(float valueBetweenZeroOne);
    // The value × 100 without decimals, in the current culture's digits: 0.456 gives "46%".
    static std::string GetPercentageString(float valueBetweenZeroOne);
    void OnProgressChanged(AProgressBarController& bar);

    engine::Ref<AProgressBarController> ProgressBarController;
    engine::Ref<engine::RichTextLabel> ValueText;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("ProgressBarController", ProgressBarController);
        v("ValueText", ValueText);
    }

private:
    float _currentTweenTarget = 0.0f;
    float _lastShownValue = 0.0f;
};

} // namespace quarnis
