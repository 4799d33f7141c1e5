#pragma once
// Counts down to the next unit of the controller's regenerating currency as "MM:SS" (hours are not
// shown), refreshed every second of real time while shown. It switches off (text emptied) for any
// other currency, and whenever there is nothing to count down to.

#include "economy/ui/ACurrencyController.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/RichTextLabel.h"

namespace quarnis {

class CurrencyRegenTimeDisplay : public AViewBehaviour {
public:
    engine::Ref<ACurrencyController> _targetCurrencyController;
    engine::Ref<engine::RichTextLabel> _timeToNextRegenTick;

    bool IsTicking() const;
    // One refresh of the text, as the repeating tick does.
    void Tick();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_targetCurrencyController", _targetCurrencyController);
        v("_timeToNextRegenTick", _timeToNextRegenTick);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    // False when there is nothing to count down to.
    bool Refresh();
    void Decide();
    void SwitchOn();
    void SwitchOff();
    void OnDefinitionChange(ACurrencyController* controller);
    ACurrencyController::ControllerSignal::Callback DefinitionListener() {
        return ACurrencyController::ControllerSignal::Callback::Bind(this,
                                                                     &CurrencyRegenTimeDisplay::OnDefinitionChange);
    }
    static engine::Routine Ticking(engine::Ref<CurrencyRegenTimeDisplay> view);

    engine::RoutineHandle _ticking;
    engine::Ref<ACurrencyController> _listenedController;
};

} // namespace quarnis
