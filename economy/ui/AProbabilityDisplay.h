#pragma once
// The base of the views that show the probability of the random reward definition display on their
// own object: while shown they follow its display-changed event.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"

namespace quarnis {

class ABaseRewardDefinitionDisplay;
class RandomRewardDefinitionDisplay;

class AProbabilityDisplay : public AViewBehaviour {
public:
    virtual void UpdateDisplay(const RandomRewardDefinitionDisplay& display) = 0;

protected:
    AProbabilityDisplay() = default;

    void OnShow() override;
    void OnHide() override;

private:
    void OnDisplayChanged(ABaseRewardDefinitionDisplay& sender);

    engine::Ref<RandomRewardDefinitionDisplay> _display;
};

} // namespace quarnis
