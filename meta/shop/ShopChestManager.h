#pragma once
// The shop chest service: runs the cool-downs of the chests a free video opens (a timer that has
// expired means the video is available) and counts each chest's badge: 1 for holding its key, 1 for an
// expired cool-down. At loading every listener follows its timer and a timer found not running nor
// expired is started again; the badges follow every change of either key currency.

#include "meta/shop/ChestTimerData.h"
#include "meta/shop/IShopChestManager.h"
#include "meta/shop/ShopChestType.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/Wallet.h"
#include "economy/timers/TimerListener.h"

#include "persistence/startup/ALoadableServiceManagerAs.h"

#include "engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis {

class ACurrencyPocket;
class GlobalNotificationHolder;
class ICurrencyChange;

class ShopChestManager : public ALoadableServiceManagerAs<ShopChestManager, IShopChestManager> {
public:
    std::shared_ptr<GlobalNotificationHolder> rareChestNotification;
    std::shared_ptr<GlobalNotificationHolder> legendaryChestNotification;
    std::shared_ptr<CurrencyDefinitionInt> _rareKeyCurrency;
    std::shared_ptr<CurrencyDefinitionInt> _legendaryKeyCurrency;
    std::vector<ChestTimerData> _timerData;

    bool StartTimer(ShopChestType chest, int duration) override;
    TimerListener* GetTimerController(ShopChestType chest) override;
    void UpdateNotification() override;
    std::optional<std::string> GetBaseChestID(const std::string& offerID) const override;
    // 0, 1 or 2: holding more than 0 of the key, and an expired cool-down.
    int NotificationCount(ShopChestType chest, const std::shared_ptr<CurrencyDefinitionInt>& keyCurrency);

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManagerAs<ShopChestManager, IShopChestManager>::Fields(v);
        v("rareChestNotification", rareChestNotification);
        v("legendaryChestNotification", legendaryChestNotification);
        v("_rareKeyCurrency", _rareKeyCurrency);
        v("_legendaryKeyCurrency", _legendaryKeyCurrency);
        v("_timerData", _timerData);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    ChestTimerData* FindTimerData(ShopChestType chest);
    void OnCurrencyChanged(ACurrencyPocket* pocket, const ICurrencyChange& change);
    Wallet::ChangeSignal::Callback CurrencyListener() {
        return Wallet::ChangeSignal::Callback::Bind(this, &ShopChestManager::OnCurrencyChanged);
    }

    Wallet::ChangeSignal* _currencySignal = nullptr;
};

} // namespace quarnis
