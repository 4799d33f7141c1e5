/*
 * Runs one opening of an offer window from its context to its result. Preparing checks the pack,
 * starts the timer and connects the offer view; showing either closes at once or begins listening
 * to the timer. Timer expiry, the view's result and any other way of closing lead to a single
 * report, which _closed guards. Both flags and the offer are reset by each preparation, so it has
 * to run before the window is shown.
 */
#include "menus/windows/SpecialOfferWindowController.h"

#include "meta/offers/ASpecialOffersManager.h"
#include "meta/offers/QuarnisSpecialOfferManager.h"

#include "services/records/IAnalytics.h"

#include "view/behaviours/ObjectValue.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quarnis::Entities::UI::Menu::SpecialOfferWindow {

ENGINE_REGISTER_TYPE(SpecialOfferWindowController,
                     "Quarnis.Entities.UI.Menu.SpecialOfferWindow.SpecialOfferWindowController", "Quarnis",
                     WindowControllerExtended);

namespace {
// Accepts a pack held as either pointer type; a context with neither, or with a null pointer,
// gives no pack.
std::shared_ptr<ISpecialOfferRewardPack> PackOf(const ObjectValue& context) {
    if (const auto* pack = context.As<std::shared_ptr<ISpecialOfferRewardPack>>()) return *pack;
    if (const auto* pack = context.As<std::shared_ptr<QuarnisSpecialOfferRewardPack>>()) return *pack;
    return nullptr;
}
} // namespace

BaseTimerController* SpecialOfferWindowController::OfferTimer() const {
    const ASpecialOffersManager* ladder = Service<ASpecialOffersManager>();
    return ladder != nullptr ? ladder->SpecialOfferTimer() : nullptr;
}

void SpecialOfferWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    _closed = false;
    _closeAtOnce = false;
    _currentOffer = nullptr;
    BaseTimerController* timer = OfferTimer();
    const std::shared_ptr<ISpecialOfferRewardPack> pack = PackOf(context);
    if (!pack) {
        // Without a pack, a timer still running is ended here and no offer is set.
        if (timer != nullptr && timer->IsActive()) timer->ExpireTimer(true, false);
        return;
    }
    auto* ladder = dynamic_cast<QuarnisSpecialOfferManager*>(Service<ASpecialOffersManager>());
    // The manager's check decides which offer is shown, and null means none. Without that manager
    // the pack is used unchecked, provided it has the concrete type.
    _currentOffer = ladder != nullptr ? ladder->TestSpecialOfferValidity(pack)
                                      : std::dynamic_pointer_cast<QuarnisSpecialOfferRewardPack>(pack);
    // Nothing can be offered: a timer of no offer would end the next one early.
    if (!_currentOffer) {
        // Only noted here; OnShow does the closing, once the window is being shown.
        _closeAtOnce = true;
        return;
    }
    // A paused offer runs still: it is not started again.
    if (timer != nullptr && !timer->IsActive())
        timer->StartTimer(_currentOffer->HourDuration() * 3600.0, std::optional<std::string>(_currentOffer->OfferID()));
    // The timer start above turns hours into seconds: an offer of 2 hours runs for 7200.
    if (quarnis::SpecialOfferDisplay* display = SpecialOfferDisplay.Get()) {
        display->SetOffer(_currentOffer);
        display->ResultSignal.AddListener(ResultListener());
    }
}

void SpecialOfferWindowController::OnShow() {
    WindowControllerExtended::OnShow();
    if (_closeAtOnce) {
        _closeAtOnce = false;
        // Set before closing so that OnWindowClosing does not report this opening.
        _closed = true;
        CloseWindow(ObjectValue::Of(false));
        return;
    }
    // Showing again with the same timer adds no second listener; a different timer replaces the
    // old one.
    if (BaseTimerController* timer = OfferTimer(); timer != nullptr && timer != _listenedTimer.Get()) {
        StopListeningToTimer();
        timer->SignalOnTimerStateChange().AddListener(TimerListener());
        _listenedTimer = timer;
    }
}

void SpecialOfferWindowController::OnHide() {
    StopListeningToTimer();
    WindowControllerExtended::OnHide();
}

void SpecialOfferWindowController::StopListeningToTimer() {
    // Removes the listener from the timer it was added to, which need not be the one the manager
    // returns now.
    if (BaseTimerController* timer = _listenedTimer.Get())
        timer->SignalOnTimerStateChange().RemoveListener(TimerListener());
    _listenedTimer = nullptr;
}

void SpecialOfferWindowController::OnTimerStateChanged(TimerState state) {
    if (state != TimerState::Expired) return;
    // A running purchase ends through the offer view's result.
    if (const quarnis::SpecialOfferDisplay* display = SpecialOfferDisplay.Get();
        display != nullptr && display->IsPurchaseInProgress)
        return;
    Close(false);
}

// Reporting comes before CloseWindow because it sets _closed; otherwise OnWindowClosing could
// report a bought offer again as not bought. A second call, such as an expiry after a result, does
// nothing.
void SpecialOfferWindowController::Close(bool offerBought) {
    if (_closed) return;
    Report(offerBought);
    CloseWindow(ObjectValue::Of(offerBought));
    StopListeningToTimer();
}

void SpecialOfferWindowController::Report(bool offerBought) {
    // Set even when there is no offer, so the opening counts as finished though nothing is logged.
    _closed = true;
    if (!_currentOffer) return;
    if (IAnalytics* analytics = Service<IAnalytics>())
        analytics->LogEvent(_currentOffer->OfferID(), "bought", static_cast<std::int32_t>(offerBought ? 1 : 0));
    if (ASpecialOffersManager* ladder = Service<ASpecialOffersManager>())
        ladder->RegisterSpecialOfferShown(_currentOffer->OfferID());
}

void SpecialOfferWindowController::OnWindowClosing() {
    WindowControllerExtended::OnWindowClosing();
    // Closed another way (its close button, the back key): it was shown and not bought all the same.
    if (!_closed) Report(false);
    // Pairs with the listener added while preparing, so it is removed on closing and not on
    // hiding.
    if (quarnis::SpecialOfferDisplay* display = SpecialOfferDisplay.Get())
        display->ResultSignal.RemoveListener(ResultListener());
}

} // namespace quarnis::Entities::UI::Menu::SpecialOfferWindow
