#pragma once
// The shop tile of a chest with a free video: it offers the key exchange while the wallet holds the
// key price, else the video once the chest's cool-down has expired, else the gem exchange.

#include "meta/shop/QNOpenChestExchangeButton.h"
#include "meta/shop/ShopChestType.h"

#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"
#include "economy/ui/CurrencyDisplay.h"

#include "view/states/MultiStatePresetBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"

#include <string>

namespace quarnis {

class QNOpenChestExchangeButtonWithTimer : public QNOpenChestExchangeButton {
public:
    static constexpr const char* KeyState = "Key";
    static constexpr const char* VideoState = "Video";
    static constexpr const char* GemsState = "Gems";

    engine::Ref<MultiStatePresetBehaviour> ButtonSwitcher;
    std::string GemsOfferID;
    std::string KeyOfferID;
    std::string VideoOfferID;
    engine::Ref<CurrencyDisplay> keysDisplay;
    ShopChestType ChestType = ShopChestType::Rare;

    // The cool-down of the chest from the shop chest service; none without the service.
    TimerListener* ChestTimer() const;
    // An offer under KeyOfferID that is not an in-game-currency offer is an invalid-cast error.
    void UpdateDisplay(TimerState state);

    template <class V>
    void Fields(V& v) {
        QNOpenChestExchangeButton::Fields(v);
        v("ButtonSwitcher", ButtonSwitcher);
        v("GemsOfferID", GemsOfferID);
        v("KeyOfferID", KeyOfferID);
        v("VideoOfferID", VideoOfferID);
        v("keysDisplay", keysDisplay);
        v("ChestType", ChestType);
    }

protected:
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    bool HasKeyPrice();
    base::runtime::Delegate<void(TimerState)> StateListener() {
        return base::runtime::Delegate<void(TimerState)>::Bind(this,
                                                               &QNOpenChestExchangeButtonWithTimer::UpdateDisplay);
    }

    TimerListener* _listened = nullptr;
};

} // namespace quarnis
