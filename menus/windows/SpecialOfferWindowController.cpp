#include "menus/windows/SpecialOfferWindowController.h"

#include "meta/offers/QuarnisSpecialOfferManager.h"
#include "meta/offers/SpecialOfferTimerStates.h"

#include "services/records/IAnalytics.h"

#include "economy/timers/BaseTimerController.h"
#include "economy/timers/TimerFollower.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstdint>

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

ENGINE_REGISTER_TYPE(SpecialOfferWindowController, "Entities.UI.Menu.SpecialOfferWindow.SpecialOfferWindowController",
                     "Quarnis", WindowControllerExtended);

namespace {

QuarnisSpecialOfferManager* Ladder() {
    return dynamic_cast<QuarnisSpecialOfferManager*>(Service<ASpecialOffersManager>());
}

} // namespace

void SpecialOfferWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    ListenToResult(false);
    _currentOffer.reset();
    _reported = false;
    QuarnisSpecialOfferManager* ladder = Ladder();
    const auto* given = context.As<std::shared_ptr<ISpecialOfferRewardPack>>();
    const bool isGamePack =
        given != nullptr && std::dynamic_pointer_cast<QuarnisSpecialOfferRewardPack>(*given) != nullptr;
    if (ladder == nullptr) return;
    BaseTimerController* timer = ladder->SpecialOfferTimer();
    if (!isGamePack) {
        // Opened without an offer: whatever ran is over.
        if (timer != nullptr && timer->IsRunning()) timer->ExpireTimer(true, false);
        return;
    }
    _currentOffer = ladder->TestSpecialOfferValidity(*given);
    if (!_currentOffer) return;
    // The timer is shared by every window of the offer: a second window does not restart it.
    if (timer != nullptr && !timer->IsRunning())
        timer->StartTimer(_currentOffer->HourDuration() * 3600.0, _currentOffer->OfferID());
    if (quarnis::SpecialOfferDisplay* display = SpecialOfferDisplay.Get()) display->SetOffer(_currentOffer);
    ListenToResult(true);
    ListenToTimer(timer);
}

void SpecialOfferWindowController::OnOfferTimerStateChanged(TimerState state) {
    SpecialOfferTimerStates::Check(state);
    if (state != TimerState::Expired) return;
    // A purchase that runs ends through the display's result.
    const quarnis::SpecialOfferDisplay* display = SpecialOfferDisplay.Get();
    if (display != nullptr && display->IsPurchaseInProgress) return;
    Close(false);
}

void SpecialOfferWindowController::Close(bool offerBought) {
    Report(offerBought);
    CloseWindow(ObjectValue::Of(offerBought));
    ListenToTimer(nullptr);
}

void SpecialOfferWindowController::Report(bool offerBought) {
    if (!_currentOffer || _reported) return;
    _reported = true;
    if (IAnalytics* analytics = Service<IAnalytics>())
        analytics->LogEvent(_currentOffer->OfferID(), "bought", static_cast<std::int32_t>(offerBought ? 1 : 0));
    if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>())
        ladder->RegisterSpecialOfferShown(_currentOffer->OfferID());
}

void SpecialOfferWindowController::OnWindowClosing() {
    WindowControllerExtended::OnWindowClosing();
    // The close button and the back key close without a result: the offer was not bought.
    Report(false);
    ListenToResult(false);
    ListenToTimer(nullptr);
}

void SpecialOfferWindowController::OnDestroy() {
    ListenToResult(false);
    ListenToTimer(nullptr);
    WindowControllerExtended::OnDestroy();
}

void SpecialOfferWindowController::ListenToTimer(BaseTimerController* timer) {
    const auto callback =
        TimerFollower::StateSignal::Callback::Bind(this, &SpecialOfferWindowController::OnOfferTimerStateChanged);
    if (BaseTimerController* listened = _listenedTimer.Get())
        listened->SignalOnTimerStateChange().RemoveListener(callback);
    _listenedTimer = timer;
    if (timer != nullptr) timer->SignalOnTimerStateChange().AddListener(callback);
}

void SpecialOfferWindowController::ListenToResult(bool listen) {
    quarnis::SpecialOfferDisplay* display = SpecialOfferDisplay.Get();
    if (display == nullptr || listen == _listeningToResult) return;
    const auto callback = base::signals::Signal<bool>::Callback::Bind(this, &SpecialOfferWindowController::Close);
    if (listen) {
        display->ResultSignal.AddListener(callback);
    } else {
        display->ResultSignal.RemoveListener(callback);
    }
    _listeningToResult = listen;
}

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
