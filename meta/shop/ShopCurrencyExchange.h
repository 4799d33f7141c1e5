#pragma once
// A shop button that exchanges one in-game currency for another: it names a bundle of the currency
// service's table, whose single price and single content currency replace the template amounts. A
// click, while the player holds the price, spends it and adds the bought currency silently; the shown
// balance of the bought currency catches up at once. Amounts below 1 are refused with an error naming
// the bundle. While shown, the two displays follow every currency change.

#include "economy/currencies/BundleInfo.h"
#include "economy/currencies/CurrencyPocketChangeEntry.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/ui/CurrencyDisplay.h"

#include "view/windows/AWindowBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class ACurrencyPocket;
class ICurrencyChange;

class ShopCurrencyExchange : public AWindowBehaviour {
public:
    CurrencyAmountInt ExchangePrice;
    CurrencyAmountInt BoughtCurrency;
    engine::Ref<CurrencyDisplay> ExchangePriceDisplay;
    engine::Ref<CurrencyDisplay> BoughtCurrencyDisplay;
    std::string BundleID;
    // Where a fly-in of the bought amount would begin; the balance catches up at once instead.
    engine::Ref<engine::Transform> StartFlyPosition;

    // The bundle used when no BundleID is set; Setup applies it.
    void SetBundleInfo(std::shared_ptr<BundleInfo> bundle) { _bundleInfo = std::move(bundle); }
    const std::shared_ptr<BundleInfo>& GetBundleInfo() const { return _bundleInfo; }
    // The change of the last purchase, when there was one.
    const std::optional<CurrencyPocketChangeEntry<int>>& LastPurchase() const { return _currencyPocketChangeEntry; }
    bool IsSetupDone() const { return _setupDone; }

    virtual void Setup();
    virtual void OnButtonClicked();

    template <class V>
    void Fields(V& v) {
        AWindowBehaviour::Fields(v);
        v("ExchangePrice", ExchangePrice);
        v("BoughtCurrency", BoughtCurrency);
        v("ExchangePriceDisplay", ExchangePriceDisplay);
        v("BoughtCurrencyDisplay", BoughtCurrencyDisplay);
        v("BundleID", BundleID);
        v("StartFlyPosition", StartFlyPosition);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    void Awake() override;

private:
    void ApplyBundle();
    void UpdateDisplays();
    // False, with an error naming the bundle, when the price or the content is below 1.
    bool AmountsAreSound() const;
    void StopListening();
    void OnCurrencyChanged(ACurrencyPocket*, const ICurrencyChange&) { UpdateDisplays(); }
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &ShopCurrencyExchange::OnButtonClicked);
    }
    Wallet::ChangeSignal::Callback CurrencyListener() {
        return Wallet::ChangeSignal::Callback::Bind(this, &ShopCurrencyExchange::OnCurrencyChanged);
    }

    engine::Ref<engine::Button> _button;
    std::shared_ptr<BundleInfo> _bundleInfo;
    std::optional<CurrencyPocketChangeEntry<int>> _currencyPocketChangeEntry;
    bool _setupDone = false;
    Wallet::ChangeSignal* _currencySignal = nullptr;
};

} // namespace quarnis
