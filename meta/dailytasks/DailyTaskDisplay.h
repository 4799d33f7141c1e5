#pragma once
// One daily task on the events tab: its state (Locked, Ready, Completed, or "ConfirmStart" while the
// start is being confirmed) and the price of its next start. A successful payment starts the task's
// run behind the room-loading overlay.

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/SceneButtonPack.h"
#include "meta/offers/UniversalPriceButton.h"
#include "meta/offers/UniversalPriceDisplay.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/AMultiStateBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace quarnis {

class DailyTaskDisplay : public ParentViewBehaviour {
public:
    static constexpr const char* ConfirmStartState = "ConfirmStart";

    engine::Ref<engine::Button> openConfirmButton;
    std::shared_ptr<DailyTaskDefinition> taskDefinition;
    engine::Ref<UniversalPriceButton> priceButton;
    engine::Ref<UniversalPriceDisplay> priceDisplay;
    engine::Ref<AMultiStateBehaviour> displayState;
    // Optional: a press of any scene button not under this display closes the confirmation.
    engine::Ref<SceneButtonPack> screenButtonsPack;

    const std::shared_ptr<DailyTaskDefinition>& TaskDefinition() const { return taskDefinition; }
    bool ConfirmOpened() const { return _confirmOpened; }
    void SetConfirmState(bool opened);
    // The price of the next start on the button and the display, then the state.
    void UpdateState();
    // Starts the start routine (also for a control set up by designers).
    void StartRun();

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("openConfirmButton", openConfirmButton);
        v("taskDefinition", taskDefinition);
        v("priceButton", priceButton);
        v("priceDisplay", priceDisplay);
        v("displayState", displayState);
        v("screenButtonsPack", screenButtonsPack);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnHide() override;

private:
    engine::Routine StartTaskRoutine();
    void ToggleConfirm() { SetConfirmState(!_confirmOpened); }
    void OnSceneButtonPressed(engine::Button* button);
    void OnPaid(SuccessfulPaymentType) { StartRun(); }

    std::vector<engine::Button*> _ownButtons;
    bool _confirmOpened = false;
    // What the display subscribed to, so that it leaves exactly those.
    std::shared_ptr<DailyTaskDefinition> _listenedTask;
    engine::Ref<UniversalPriceButton> _listenedButton;
};

} // namespace quarnis
