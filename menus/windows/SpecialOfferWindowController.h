#pragma once
// The window of one timed real-money offer of the offer ladder. It starts the shared offer timer on
// first display, closes as not bought when that timer runs out (unless a purchase is running) or when
// the offer view reports a result, and closes with whether the offer was bought.

#include "meta/offers/QuarnisSpecialOfferRewardPack.h"
#include "meta/offers/SpecialOfferDisplay.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerState.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"

#include <memory>

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

class SpecialOfferWindowController : public WindowControllerExtended {
public:
    engine::Ref<quarnis::SpecialOfferDisplay> SpecialOfferDisplay;

    const std::shared_ptr<QuarnisSpecialOfferRewardPack>& CurrentOffer() const { return _currentOffer; }
    // An offer pack that can no longer be offered closes the window at once: no timer, nothing logged.
    void PrepareToOpenWindow(const ObjectValue& context) override;
    // Logs the offer's event with "bought", records the offer as shown and closes with the answer.
    void Close(bool offerBought);
    void OnTimerStateChanged(TimerState state);

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("SpecialOfferDisplay", SpecialOfferDisplay);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnWindowClosing() override;

private:
    BaseTimerController* OfferTimer() const;
    void StopListeningToTimer();
    // Once per opening: the offer's analytics event and its showing.
    void Report(bool offerBought);
    base::signals::Signal<bool>::Callback ResultListener() {
        return base::signals::Signal<bool>::Callback::Bind(this, &SpecialOfferWindowController::Close);
    }
    base::runtime::Delegate<void(TimerState)> TimerListener() {
        return base::runtime::Delegate<void(TimerState)>::Bind(this,
                                                               &SpecialOfferWindowController::OnTimerStateChanged);
    }

    std::shared_ptr<QuarnisSpecialOfferRewardPack> _currentOffer;
    engine::Ref<BaseTimerController> _listenedTimer;
    bool _closeAtOnce = false;
    bool _closed = false;
};

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
