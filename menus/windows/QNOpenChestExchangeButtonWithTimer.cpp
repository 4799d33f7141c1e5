/*
 * Chooses which of three offers a chest button presents: key, video or gems. Showing the button
 * refreshes the chest service, reads the timer's state and passes it to UpdateDisplay, which sets
 * the button's look and its offer together. The timer belongs to the shop chest service, so it is
 * looked up afresh when needed, and _listened remembers only which one was subscribed to.
 */
#include "menus/windows/QNOpenChestExchangeButtonWithTimer.h"

#include "meta/shop/IShopChestManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IOfferManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"

#include <memory>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNOpenChestExchangeButtonWithTimer, "Quarnis.QNOpenChestExchangeButtonWithTimer", "Quarnis",
                     QNOpenChestExchangeButton);

TimerListener* QNOpenChestExchangeButtonWithTimer::ChestTimer() const {
    IShopChestManager* chests = Service<IShopChestManager>();
    return chests != nullptr ? chests->GetTimerController(ChestType) : nullptr;
}

void QNOpenChestExchangeButtonWithTimer::Awake() {
    QNOpenChestExchangeButton::Awake();
    // The assignment inside the condition is intended: it keeps the timer and subscribes only if
    // there is one.
    if ((_listened = ChestTimer())) _listened->SignalOnTimerStateChange().AddListener(StateListener());
}

void QNOpenChestExchangeButtonWithTimer::OnDestroy() {
    // The listener belongs to the shop chest service, which may be gone first.
    if (_listened != nullptr && ChestTimer() == _listened)
        _listened->SignalOnTimerStateChange().RemoveListener(StateListener());
    _listened = nullptr;
    QNOpenChestExchangeButton::OnDestroy();
}

void QNOpenChestExchangeButtonWithTimer::OnShow() {
    QNOpenChestExchangeButton::OnShow();
    // Comes before the timer's state is read below.
    if (IShopChestManager* chests = Service<IShopChestManager>()) chests->UpdateNotification();
    const TimerListener* timer = ChestTimer();
    UpdateDisplay(timer != nullptr ? timer->State() : TimerState::Undefined);
}

// Answers whether the global wallet can pay the key offer, and as a side effect writes the price
// to the key display even when it cannot. A missing offer, price, service or wallet counts as no;
// an offer of the wrong kind throws, which leaves UpdateDisplay before the button is changed.
bool QNOpenChestExchangeButtonWithTimer::HasKeyPrice() {
    IOfferManager* offers = Service<IOfferManager>();
    const std::shared_ptr<AOfferDefinition> offer = offers != nullptr ? offers->GetOffer(KeyOfferID) : nullptr;
    if (!offer) return false;
    const auto keyOffer = std::dynamic_pointer_cast<AVirtualCurrencyOfferDefinition>(offer);
    if (!keyOffer)
        throw engine::InvalidCastException("[QNOpenChestExchangeButtonWithTimer] The key offer '" + KeyOfferID +
                                           "' is not an in-game-currency offer");
    const std::shared_ptr<ICurrencyAmount> price = keyOffer->GetPrice();
    if (CurrencyDisplay* keys = keysDisplay.Get(); keys != nullptr && price) keys->SetAmount(price);
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    return currencies != nullptr && currencies->GetGlobalWallet() != nullptr && price &&
           currencies->HasEnoughCurrency(price.get());
}

// A payable key comes first, whatever the timer says; next the video, only when the timer has
// expired; gems are the fallback. Without a key, an Undefined state from a missing timer therefore
// ends at gems.
void QNOpenChestExchangeButtonWithTimer::UpdateDisplay(TimerState state) {
    const char* stateID = GemsState;
    // Points at the member strings to avoid copying; look and offer are always switched as a pair.
    const std::string* offerID = &GemsOfferID;
    if (HasKeyPrice()) {
        stateID = KeyState;
        offerID = &KeyOfferID;
    } else if (state == TimerState::Expired) {
        stateID = VideoState;
        offerID = &VideoOfferID;
    }
    if (MultiStatePresetBehaviour* switcher = ButtonSwitcher.Get()) switcher->ApplyState(stateID);
    SetOffer(*offerID, false, true);
}

} // namespace quarnis
