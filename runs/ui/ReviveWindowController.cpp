/*
 * Runs one revive offer from preparation to answer. PrepareToOpenWindow clears what an earlier
 * opening left, fixes the video decision and attaches the handlers; OnWindowOpened then starts the
 * countdown. The video, a purchase, the pre-bought revive, the close button and the expired
 * countdown all end in Answer, which _answered lets through once per opening. OnWindowClosed
 * raises the music again and detaches the handlers, and the flags tell these steps what the
 * current opening has really done.
 */
#include "runs/ui/ReviveWindowController.h"

#include "runs/rundata/RunDataManager.h"

#include "combat/units/ReviveWindowResult.h"

#include "economy/currencies/QuarnisCurrencyManager.h"

#include "persistence/audio/VolumeManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ReviveWindowController, "Quarnis.ReviveWindowController", "Quarnis", WindowControllerExtended);

namespace {

using Click = engine::PersistentEvent::Listener;
using Signal = base::signals::Signal<>;

// Takes null, so a designer reference that is not set needs no test at the call.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) component->GetSceneObject()->SetActive(active);
}

} // namespace

void ReviveWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // Drops the handlers of an earlier opening that are still attached. Attach adds without
    // looking, so otherwise one click would run its handler twice.
    Detach();
    _answered = false;
    const ReviveOfferContext* offerContext = context.As<ReviveOfferContext>();
    if (offerContext == nullptr) {
        // Closed as soon as the window service can close it: a window closed while it prepares would
        // be opened again by the rest of the opening.
        _context.reset();
        _decision = {};
        _closeWhenOpened = true;
        return;
    }
    _closeWhenOpened = false;
    _context = *offerContext;
    // Until the start-up fetch has finished, the start values decide.
    _offer = ReviveVideoOffer::Request();
    if (VolumeManager* volume = Service<VolumeManager>()) {
        volume->DecreaseMusic();
        volume->DecreaseAmbient();
        _musicDipped = true;
    }
    if (CountdownController* countdown = _countdown.Get()) countdown->Reset();

    QuarnisCurrencyManager* currencies = Service<QuarnisCurrencyManager>();
    const bool ownsAllowance = currencies != nullptr && currencies->HasEnoughAdReviveLimit(1);
    // Decided once per opening and kept: the button's visibility, Attach and the spending in
    // OnVideoWatched all read this copy, so a remote value that arrives while the window is open
    // cannot make them disagree.
    _decision = _offer->Decide(*_context, ownsAllowance);
    SetActive(_videoButton.Get(), _decision.shown);

    const bool ownsPrePurchased = currencies != nullptr && currencies->HasEnoughPrePurchasedFreeRevive(1);
    SetActive(_prePurchasedFreeButton.Get(), ownsPrePurchased);
    if (engine::Text* remaining = _prePurchasedRemainingText.Get()) {
        // Without the currency service or the pocket, the text shows 0.
        const ACurrencyPocketOf<int>* pocket =
            currencies != nullptr ? currencies->GetCurrencyPocket<int>(currencies->PrePurchasedFreeReviveCD) : nullptr;
        remaining->SetText(std::to_string(pocket != nullptr ? pocket->Value() : 0));
    }
    // Comes after the decision, because Attach reads _decision.shown to tell whether the video
    // handlers are needed.
    Attach();
}

void ReviveWindowController::OnWindowOpened() {
    WindowControllerExtended::OnWindowOpened();
    if (_closeWhenOpened) {
        // Cleared before the close, so the request counts for this opening alone.
        _closeWhenOpened = false;
        CloseWindowImmediately();
        return;
    }
    if (!_context || _answered) return;
    // Started here and not in PrepareToOpenWindow, so the time spent preparing the window is not
    // taken from the player's seconds.
    if (CountdownController* countdown = _countdown.Get()) {
        countdown->StartCountdown(
            _countdownSeconds, CountdownController::Callback::Bind(this, &ReviveWindowController::OnCountdownExpired));
    }
}

void ReviveWindowController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    // Only what this opening dipped: a window closed for a wrong context leaves the music alone.
    VolumeManager* volume = Service<VolumeManager>();
    if (_musicDipped && volume != nullptr) {
        volume->IncreaseMusic();
        volume->IncreaseAmbient();
    }
    // Cleared even when the volume service is missing, so a second close cannot raise the music
    // again for the same dip.
    _musicDipped = false;
    Detach();
}

// Covers a window destroyed without having been closed. After a normal close _attached is already
// false and Detach returns at once.
void ReviveWindowController::OnDestroy() {
    Detach();
    WindowControllerExtended::OnDestroy();
}

void ReviveWindowController::Attach() {
    _attached = true;
    // The video needs two handlers: the click only stops the countdown, and the watched signal
    // gives the revive. Neither is attached when the video is not offered.
    if (_decision.shown) {
        if (VideoButton* video = _videoButton.Get()) {
            if (engine::Button* button = video->Button())
                button->OnClick().AddListener(Click::Bind(this, &ReviveWindowController::OnVideoButtonClicked));
            video->SignalVideoWatched().AddListener(
                Signal::Callback::Bind(this, &ReviveWindowController::OnVideoWatched));
        }
    }
    if (PurchaseWithIngameCurrencyButton* purchase = _diamondsButton.Get()) {
        // Split in the same way: the click stops the countdown, and only the success signal
        // revives.
        if (engine::Button* button = purchase->PurchaseButton())
            button->OnClick().AddListener(Click::Bind(this, &ReviveWindowController::OnPurchaseClicked));
        purchase->SignalOnPurchaseSuccess().AddListener(
            Signal::Callback::Bind(this, &ReviveWindowController::OnPurchased));
    }
    if (engine::Button* button = _prePurchasedFreeButton.Get())
        button->OnClick().AddListener(Click::Bind(this, &ReviveWindowController::OnPrePurchasedFreeClicked));
    if (engine::Button* button = _closeButton.Get())
        button->OnClick().AddListener(Click::Bind(this, &ReviveWindowController::OnCloseButtonClicked));
}

void ReviveWindowController::Detach() {
    // Preparing, closing and destroying all come through here; only the first call after an Attach
    // gets past this line.
    if (!_attached) return;
    _attached = false;
    // Everything an opening may have attached; removing what was not attached does nothing.
    if (VideoButton* video = _videoButton.Get()) {
        if (engine::Button* button = video->Button())
            button->OnClick().RemoveListener(Click::Bind(this, &ReviveWindowController::OnVideoButtonClicked));
        video->SignalVideoWatched().RemoveListener(
            Signal::Callback::Bind(this, &ReviveWindowController::OnVideoWatched));
    }
    if (PurchaseWithIngameCurrencyButton* purchase = _diamondsButton.Get()) {
        if (engine::Button* button = purchase->PurchaseButton())
            button->OnClick().RemoveListener(Click::Bind(this, &ReviveWindowController::OnPurchaseClicked));
        purchase->SignalOnPurchaseSuccess().RemoveListener(
            Signal::Callback::Bind(this, &ReviveWindowController::OnPurchased));
    }
    if (engine::Button* button = _prePurchasedFreeButton.Get())
        button->OnClick().RemoveListener(Click::Bind(this, &ReviveWindowController::OnPrePurchasedFreeClicked));
    if (engine::Button* button = _closeButton.Get())
        button->OnClick().RemoveListener(Click::Bind(this, &ReviveWindowController::OnCloseButtonClicked));
    if (CountdownController* countdown = _countdown.Get()) countdown->Reset();
}

void ReviveWindowController::StopCountdown() {
    if (CountdownController* countdown = _countdown.Get()) countdown->StopCountdown();
}

// Closes the window with the result and returns true for the first answer. A later call returns
// false and leaves the first result standing.
bool ReviveWindowController::Answer(bool revived) {
    if (_answered) return false;
    // Set before the window closes, so a handler that runs during the close already finds the
    // opening answered.
    _answered = true;
    StopCountdown();
    CloseWindow(ObjectValue::Of(ReviveWindowResult(revived)));
    return true;
}

// Keeps the countdown from declining while the video plays. Nothing here starts it again in the
// same opening, so after this click the window waits for a choice without a time limit.
void ReviveWindowController::OnVideoButtonClicked() {
    if (!_answered) StopCountdown();
}

void ReviveWindowController::OnPurchaseClicked() {
    if (!_answered) StopCountdown();
}

void ReviveWindowController::OnVideoWatched() {
    if (_answered) return;
    QuarnisCurrencyManager* currencies = Service<QuarnisCurrencyManager>();
    // The allowance was counted when the window was prepared, so it is checked again before one is
    // spent. If it has gone by now, nothing is spent and the watched video still revives.
    if (_decision.spendsAllowance && currencies != nullptr && currencies->HasEnoughAdReviveLimit(1))
        currencies->SpendAdReviveLimit(1);
    if (RunDataManager* run = Service<RunDataManager>()) run->SetReviveOption(RunDataManager::ReviveOpt::AdWatched);
    Answer(true);
}

void ReviveWindowController::OnPurchased() {
    if (_answered) return;
    // Recorded before Answer, so the option is already in place when the window's result goes out.
    if (RunDataManager* run = Service<RunDataManager>()) run->SetReviveOption(RunDataManager::ReviveOpt::Gems);
    Answer(true);
}

// Answers straight from the click, unlike the video and the gem purchase, because there is no
// later signal to wait for.
void ReviveWindowController::OnPrePurchasedFreeClicked() {
    if (_answered) return;
    StopCountdown();
    if (QuarnisCurrencyManager* currencies = Service<QuarnisCurrencyManager>())
        currencies->SpendPrePurchasedFreeRevive(1);
    Answer(true);
}

void ReviveWindowController::OnCloseButtonClicked() {
    if (_answered) return;
    if (RunDataManager* run = Service<RunDataManager>()) run->SetReviveOption(RunDataManager::ReviveOpt::No);
    Answer(false);
}

// Running out of time counts as pressing the close button, with the same _answered test, so an
// expiry that comes after an answer changes nothing.
void ReviveWindowController::OnCountdownExpired() { OnCloseButtonClicked(); }

} // namespace quarnis
