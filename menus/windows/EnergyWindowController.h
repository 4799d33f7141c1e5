#pragma once
// The energy window: a fixed amount of energy for gems, or another amount for a rewarded video while
// adverts are left. Either refill closes the window; closing it otherwise gives nothing. Its texts and
// availability follow every currency change.

#include "menus/windows/EnergyPricingDefinition.h"

#include "view/game/WindowControllerExtended.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Text;
} // namespace engine

namespace quarnis {

class ACurrencyPocket;
class AToggleableBehaviour;
class ICurrencyChange;
class PurchaseWithIngameCurrencyButton;
class VideoButton;

class EnergyWindowController : public WindowControllerExtended {
public:
    void Refresh();

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("diamondBuyButton", diamondBuyButton);
        v("adButton", adButton);
        v("energyCurrency", energyCurrency);
        v("diamondCurrency", diamondCurrency);
        v("energyAdsLeftCurrency", energyAdsLeftCurrency);
        v("energyPricingDefinition", energyPricingDefinition);
        v("adsLeftText", adsLeftText);
        v("gemsRewardAmountText", gemsRewardAmountText);
        v("adRewardAmountText", adRewardAmountText);
        v("adPurchaseAvailableToggle", adPurchaseAvailableToggle);
    }

    engine::Ref<PurchaseWithIngameCurrencyButton> diamondBuyButton;
    engine::Ref<VideoButton> adButton;
    std::shared_ptr<CurrencyDefinitionInt> energyCurrency;
    std::shared_ptr<CurrencyDefinitionInt> diamondCurrency;
    std::shared_ptr<CurrencyDefinitionInt> energyAdsLeftCurrency;
    std::shared_ptr<EnergyPricingDefinition> energyPricingDefinition;
    engine::Ref<engine::Text> adsLeftText;
    engine::Ref<engine::Text> gemsRewardAmountText;
    engine::Ref<engine::Text> adRewardAmountText;
    engine::Ref<AToggleableBehaviour> adPurchaseAvailableToggle;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

private:
    void PurchaseWithGems();
    void AdWatched();
    void ClaimEnergy(int amount);
    void OnCurrencyChange(ACurrencyPocket*, const ICurrencyChange&) { Refresh(); }

    bool _listensToCurrencies = false;
};

} // namespace quarnis
