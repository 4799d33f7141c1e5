/*
 * Holds a price and a bought amount that Setup may replace from the bundle on the first show;
 * displays and clicks then read the same two fields. Listeners exist between OnShow and OnHide. A
 * purchase runs in a fixed order: check the wallet and the amounts, spend, add silently, then
 * bring the shown balance up to date.
 */
#include "meta/shop/ShopCurrencyExchange.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/QuarnisCurrencyManager.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopCurrencyExchange, "Quarnis.ShopCurrencyExchange", "Quarnis", AWindowBehaviour);

namespace {
constexpr const char* kLog = "[ShopCurrencyExchange] ";
} // namespace

void ShopCurrencyExchange::Awake() {
    AWindowBehaviour::Awake();
    _button = engine::Ref<engine::Button>(GetSceneObject()->GetComponent<engine::Button>());
}

void ShopCurrencyExchange::OnShow() {
    AWindowBehaviour::OnShow();
    // Runs before the click listener is added, so a click meets the bundle's amounts and not the
    // template's.
    if (!_setupDone) Setup();
    if (engine::Button* button = _button.Get()) button->OnClick().AddListener(ClickListener());
    // A null pointer means not subscribed, so a second OnShow without an OnHide does not add the
    // currency listener twice.
    if (_currencySignal == nullptr)
        if (ICurrencyManager* currencies = Service<ICurrencyManager>())
            if ((_currencySignal = currencies->SignalOnCurrencyChange()))
                _currencySignal->AddListener(CurrencyListener());
    UpdateDisplays();
}

void ShopCurrencyExchange::OnHide() {
    StopListening();
    AWindowBehaviour::OnHide();
}

void ShopCurrencyExchange::StopListening() {
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(ClickListener());
    if (_currencySignal != nullptr && Service<ICurrencyManager>() != nullptr)
        _currencySignal->RemoveListener(CurrencyListener());
    _currencySignal = nullptr;
}

void ShopCurrencyExchange::Setup() {
    // Set before the lookup, so Setup runs from OnShow once even if no bundle is found; the
    // template amounts then stay.
    _setupDone = true;
    if (!BundleID.empty()) {
        auto* currencies = Service<QuarnisCurrencyManager>();
        // With a BundleID the lookup result replaces a bundle given through SetBundleInfo, even
        // when that result is null.
        _bundleInfo = currencies != nullptr ? currencies->GetBundleInfo(BundleID) : nullptr;
    }
    ApplyBundle();
    UpdateDisplays();
}

void ShopCurrencyExchange::ApplyBundle() {
    if (!_bundleInfo) return;
    // Price and content are judged separately. A bundle with one price and two currencies replaces
    // ExchangePrice but leaves BoughtCurrency as it was, because a single field cannot hold both.
    if (_bundleInfo->ContentCurrencies.size() == 1 && _bundleInfo->ContentItems.empty())
        BoughtCurrency = _bundleInfo->ContentCurrencies.front();
    if (_bundleInfo->VirtualPrices.size() == 1) ExchangePrice = _bundleInfo->VirtualPrices.front();
}

void ShopCurrencyExchange::UpdateDisplays() {
    // The display receives a new copy of the amount, so changing ExchangePrice shows only after
    // another call of this method.
    if (CurrencyDisplay* display = ExchangePriceDisplay.Get())
        display->SetAmount(std::make_shared<CurrencyAmountInt>(ExchangePrice));
    if (CurrencyDisplay* display = BoughtCurrencyDisplay.Get())
        display->SetAmount(std::make_shared<CurrencyAmountInt>(BoughtCurrency));
}

bool ShopCurrencyExchange::AmountsAreSound() const {
    // A price of 0 with a content of 50 is refused here, as is an amount without a currency
    // definition.
    if (ExchangePrice.Value() >= 1 && BoughtCurrency.Value() >= 1 && ExchangePrice.CurrencyDefinition() &&
        BoughtCurrency.CurrencyDefinition())
        return true;
    engine::Log::Error(std::string(kLog) + "The bundle '" + BundleID + "' is refused: it costs " +
                           std::to_string(ExchangePrice.Value()) + " and gives " +
                           std::to_string(BoughtCurrency.Value()) + ", and both must be at least 1 of a currency",
                       this);
    return false;
}

void ShopCurrencyExchange::OnButtonClicked() {
    if (BundleID.empty()) return;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    // The amounts are checked before the balance, so a bad bundle is logged even if the player
    // could not pay, and HasEnoughCurrency sees only a price of at least 1 with a definition.
    if (currencies != nullptr && currencies->GetGlobalWallet() != nullptr && AmountsAreSound() &&
        currencies->HasEnoughCurrency<int>(ExchangePrice)) {
        currencies->SpendCurrency<int>(ExchangePrice, DirtyFlag::OnEndOfFrame);
        // The returned entry is kept for LastPurchase, and applying it moves the shown value that
        // the silent add left to the caller.
        _currencyPocketChangeEntry = currencies->AddCurrencySilent<int>(BoughtCurrency, DirtyFlag::OnEndOfFrame);
        _currencyPocketChangeEntry->ApplyToDisplayValue();
    }
    UpdateDisplays();
}

} // namespace quarnis
