/*
 * Carries one talent purchase across two screens and a window, finding its place on each call from
 * what is shown. `_bought` marks the tap on the upgrade button and becomes `_done` back on the
 * play screen.
 */
#include "app/autoplay/TalentPurchase.h"

#include "app/autoplay/MenuScreens.h"

#include "equipment/talents/TalentManager.h"
#include "equipment/talentscreen/TalentUpgradeWindowController.h"
#include "equipment/talentscreen/TalentsDisplayController.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "view/windows/WindowManager.h"
#include "view/windows/WindowState.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyAmountInt.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <optional>
#include <string>

namespace quarnis::autoplay {

namespace {

engine::Button* Usable(engine::Button* button) {
    return button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable() ? button : nullptr;
}

bool CanBuy() {
    TalentManager* talents = Service<TalentManager>();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (talents == nullptr || currencies == nullptr || !talents->SystemUnlocked() || !talents->CanUpgradeTalents())
        return false;
    const CurrencyAmountInt price = talents->GetCurrentPrice();
    return currencies->HasEnoughCurrency(&price);
}

TalentUpgradeWindowController* UpgradeWindow() {
    const WindowManager* windows = Service<WindowManager>();
    if (windows == nullptr) return nullptr;
    for (const WindowManager::RecordPtr& record : windows->OpenedWindows())
        if (auto* window = record ? dynamic_cast<TalentUpgradeWindowController*>(record->WindowController()) : nullptr)
            return window;
    return nullptr;
}

} // namespace

// False as well when the price is not held, so that an unaffordable talent does not hold back the
// other visits.
bool TalentPurchase::Pending() const { return !_done && CanBuy(); }

engine::Button* TalentPurchase::Next() {
    const std::optional<std::string> screen = MenuScreens::Shown();
    const float now = engine::Time::UnscaledTime();
    // An empty screen differs from the name too, so a change in progress also restarts the settle
    // time.
    if (screen != "PlayScreen") _playScreenSince.reset();
    if (!screen) return nullptr;
    if (*screen == "PlayScreen") {
        // Until here `_bought` bars a second purchase on the talents screen; from here `_done`
        // bars leaving for it again.
        if (_bought) {
            _bought = false;
            _done = true;
        }
        if (!_playScreenSince) _playScreenSince = now;
        if (_done || now - *_playScreenSince < SettleTime || MenuScreens::AnyWindowOpen() || !CanBuy()) return nullptr;
        return MenuScreens::ChangeTo("TalentsScreen");
    }
    // Any screen but these two ends the visit, so the next arrival on the play screen may buy
    // again.
    if (*screen != "TalentsScreen") {
        _done = false;
        _bought = false;
        return nullptr;
    }
    // Must come before the check for open windows below, which would return null for this window
    // too and leave Confirm untapped.
    if (TalentUpgradeWindowController* window = UpgradeWindow()) {
        if (window->State() != WindowState::Opened || !window->Rolled()) return nullptr;
        return Usable(window->confirmButton.Get());
    }
    const TalentsDisplayController* display = engine::SceneObject::FindObjectOfType<TalentsDisplayController>();
    // Going back waits until the icon's flight is over.
    if (display == nullptr || display->AnimatingTalentFlyIn() || MenuScreens::AnyWindowOpen()) return nullptr;
    if (!_bought && !_done && CanBuy()) {
        const PurchaseWithIngameCurrencyButton* upgrade = display->upgradeButton.Get();
        if (engine::Button* button = upgrade != nullptr ? Usable(upgrade->PurchaseButton()) : nullptr) {
            _bought = true;
            ++_purchases;
            return button;
        }
    }
    // Reached after the purchase, and also when nothing can be bought.
    return MenuScreens::ChangeTo("PlayScreen");
}

} // namespace quarnis::autoplay
