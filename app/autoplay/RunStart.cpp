/*
 * Holds back the press of Play through a chain of checks, asked anew on each call: settled screen,
 * settle time, no window, `ready`, a usable button, then the price. Passing them all counts a
 * press and restarts the settle time. The wallet decides only whether a press that would fall
 * short is repeated.
 */
#include "app/autoplay/RunStart.h"

#include "menus/play/RunPricingDefinition.h"
#include "menus/play/StartRunButton.h"

#include "runs/worlds/GameModeManager.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyAmountInt.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace quarnis::autoplay {

namespace {

bool OnSettledPlayScreen() {
    const ScreenManager* screens = Service<ScreenManager>();
    return screens != nullptr && !screens->IsChanging() && screens->ActiveScreen() != nullptr &&
           screens->ActiveScreen()->ScreenName == "PlayScreen";
}

bool AnyWindowOpen() {
    const WindowManager* windows = Service<WindowManager>();
    return windows != nullptr && !windows->OpenedWindows().empty();
}

// A missing pricing or service counts as not being able to pay. The price follows the difficulty
// set at the time of the call, so it is worked out after `ready` has let the difficulty be chosen.
bool CanPay(const StartRunButton& start) {
    const GameModeManager* worlds = Service<GameModeManager>();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (!start.runStartPricing || worlds == nullptr || currencies == nullptr) return false;
    return currencies->HasEnoughCurrency(
        &start.runStartPricing->GetRunCostForDifficulty(worlds->CurrentWorldDifficultySetting()));
}

} // namespace

engine::Button* RunStart::Next(bool mayStart, const std::function<bool()>& ready) {
    if (!OnSettledPlayScreen()) {
        _playScreenSince.reset();
        return nullptr;
    }
    const float now = engine::Time::UnscaledTime();
    if (!_playScreenSince) _playScreenSince = now;
    if (!mayStart || now - *_playScreenSince < SettleTime || AnyWindowOpen()) return nullptr;
    // Asked this late because the scripted player's `ready` is handed the finger to choose the
    // difficulty and the chapter, which needs a settled screen with nothing over it.
    if (ready && !ready()) return nullptr;
    StartRunButton* start = nullptr;
    for (StartRunButton* found : engine::SceneObject::FindObjectsOfType<StartRunButton>())
        if (found->GetSceneObject()->ActiveInHierarchy()) start = found;
    engine::Button* button = start != nullptr && start->CurrentState() ? start->Button() : nullptr;
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable()) return nullptr;
    const bool canPay = CanPay(*start);
    // With too little in the wallet the first call gets through and sets the flag, and later ones
    // stop here. Once the price is held a press clears the flag, so a later shortage gets one
    // press of its own again.
    if (!canPay && _wentShort) return nullptr;
    _wentShort = !canPay;
    ++_presses;
    // The screen is left, or the energy window opens: either way the next press waits for a new settle.
    _playScreenSince.reset();
    return button;
}

} // namespace quarnis::autoplay
