/*
 * Runs the buttons of the daily rewards window. Enabling and disabling the component attach and
 * detach the listeners of both buttons and of the advert result. Preparing hides the buttons and
 * stops the scroller; opening frees the scroller and starts the routine that brings the buttons in
 * after a delay. A click on the video button asks the ads service for the advert, whose outcome
 * comes back through the signal and may close the window.
 */
#include "menus/windows/DailyRewardsController.h"

#include "services/ads/IAds.h"

#include "economy/timers/TimerView.h"
#include "economy/ui/CurrencyDisplay.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/Services.h"

#include "base/signals/Signal.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyRewardsController, "Quarnis.DailyRewardsController", "Quarnis", WindowControllerExtended);

namespace {
using ClickListener = engine::PersistentEvent::Listener;
using ResultListener = base::signals::Signal<std::string, bool>::Callback;

// A button that is not set is skipped, so callers pass the reference's pointer unchecked.
void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetSceneObject()->SetActive(shown);
}
} // namespace

void DailyRewardsController::OnEnable() {
    WindowControllerExtended::OnEnable();
    Listen(true);
}

void DailyRewardsController::OnDisable() {
    Listen(false);
    WindowControllerExtended::OnDisable();
}

// Adds and removes through the same bindings, so a listener added to the list below is also taken
// off again. Without an ads service the buttons are still wired and only the advert result is left
// out.
void DailyRewardsController::Listen(bool listen) {
    const auto toggle = [listen](engine::Button* button, const ClickListener& listener) {
        if (!button) return;
        if (listen)
            button->OnClick().AddListener(listener);
        else
            button->OnClick().RemoveListener(listener);
    };
    toggle(VideoButton.Get(), ClickListener::Bind(this, &DailyRewardsController::OnVideoClicked));
    toggle(ClaimButton.Get(), ClickListener::Bind(this, &DailyRewardsController::OnClaimClicked));
    if (IAds* ads = Service<IAds>()) {
        const ResultListener result = ResultListener::Bind(this, &DailyRewardsController::OnVideoCompleted);
        if (listen)
            ads->OnRewardedVideoResultSignal().AddListener(result);
        else
            ads->OnRewardedVideoResultSignal().RemoveListener(result);
    }
}

void DailyRewardsController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    if (engine::ScrollRect* scroll = Scroller.Get()) scroll->SetEnabled(false);
    // Hidden before the window opens, so buttons left over from an earlier opening do not show
    // ahead of the delay.
    SetShown(ClaimButton.Get(), false);
    SetShown(VideoButton.Get(), false);
}

void DailyRewardsController::OnWindowOpened() {
    WindowControllerExtended::OnWindowOpened();
    if (engine::ScrollRect* scroll = Scroller.Get()) scroll->SetEnabled(true);
    // A routine still waiting from an earlier opening would bring the buttons in before this
    // opening's delay is over.
    StopRoutine(_showButtons);
    _showButtons = StartRoutine(ShowButtons());
    if (CurrencyDisplay* display = CurrencyClaimDisplay.Get()) display->GetSceneObject()->SetActive(true);
    if (engine::SceneObject* chest = ChestClaimObject.Get()) chest->SetActive(false);
}

engine::Routine DailyRewardsController::ShowButtons() {
    co_await engine::RealSeconds{ShowVideoDelay};
    SetShown(ClaimButton.Get(), true);
    // Offered to a player whose rewarded videos are on (the flag set means they are off).
    const AppDataSO* appData = SaveData::IsLoaded() ? SaveData::AppData() : nullptr;
    // Without loaded save data the flag cannot be read, and the video button stays hidden.
    SetShown(VideoButton.Get(), appData != nullptr && !appData->VideoAdsOff());
}

void DailyRewardsController::OnVideoClicked() {
    if (const SoundModel* sounds = SoundModel::Instance())
        engine::SoundMiddleware::PlaySoundAndForget(sounds->ButtonClick);
    // With no video ready, the click does no more than play its sound.
    if (IAds* ads = Service<IAds>(); ads && ads->IsRewardedVideoReady())
        ads->ShowRewardedVideoIfReady(DailyRewardVideoID);
}

void DailyRewardsController::OnVideoCompleted(std::string locationID, bool completed) {
    // The result names its location, so a video shown for another one is ignored, and one that was
    // not completed leaves the window open.
    if (locationID == DailyRewardVideoID && completed) CloseWindow();
}

void DailyRewardsController::OnWindowClosed(bool onPreload) {
    WindowControllerExtended::OnWindowClosed(onPreload);
    // Closed within the delay, the routine would otherwise still switch the buttons on.
    StopRoutine(_showButtons);
    if (engine::SceneObject* loading = LoadingPopUp.Get()) loading->SetActive(false);
}

} // namespace quarnis
