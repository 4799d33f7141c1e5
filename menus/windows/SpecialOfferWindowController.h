#pragma once
// The window of one running ladder offer: it shows the offer the ladder still can give (the validity
// test first), starts the offer's timer when none runs, and closes when the offer view reports a
// result or the timer expires while no purchase runs. Its close result is whether the offer was
// bought; every close, by any way, logs the offer's own analytics event and records it as shown.

#include "meta/offers/QuarnisSpecialOfferRewardPack.h"
#include "meta/offers/SpecialOfferDisplay.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/timers/TimerState.h"

#include "engine/core/Ref.h"

#include <memory>

namespace quarnis {
class BaseTimerController;
class QuarnisSpecialOfferManager;
} // namespace quarnis

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

class SpecialOfferWindowController : public WindowControllerExtended {
public:
    engine::Ref<quarnis::SpecialOfferDisplay> SpecialOfferDisplay;

    const std::shared_ptr<QuarnisSpecialOfferRewardPack>& CurrentOffer() const { return _currentOffer; }
    void PrepareToOpenWindow(const ObjectValue& context) override;
    void Close(bool offerBought);

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("SpecialOfferDisplay", SpecialOfferDisplay);
    }

protected:
    void OnWindowClosing() override;
    void OnDestroy() override;

private:
    void OnOfferTimerStateChanged(TimerState state);
    void ListenToTimer(BaseTimerController* timer);
    void ListenToResult(bool listen);
    // Once per opening: the offer's analytics event and its showing.
    void Report(bool offerBought);

    std::shared_ptr<QuarnisSpecialOfferRewardPack> _currentOffer;
    engine::Ref<BaseTimerController> _listenedTimer;
    bool _listeningToResult = false;
    bool _reported = false;
};

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
