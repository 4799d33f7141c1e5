/*
 * Fills up to three widgets from two sources: the reward supplies the currency behind the name,
 * and the offer supplies the description and takes part in choosing the icon. Each widget is
 * looked up and tested by itself, so a layout may leave some of them out.
 */
#include "meta/shop/ShopCurrencyRewardsInstanceDisplay.h"

#include "meta/shop/OfferIcon.h"

#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopCurrencyRewardsInstanceDisplay, "Quarnis.ShopCurrencyRewardsInstanceDisplay", "Quarnis",
                     AShopRewardsInstanceDisplay);

void ShopCurrencyRewardsInstanceDisplay::Initialize(
    const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition,
    const std::shared_ptr<IRewardInstance>& reward) {
    if (!reward) {
        if (engine::RichTextLabel* name = Name.Get()) name->SetText(NotFoundText);
        if (engine::RichTextLabel* description = Description.Get()) description->SetText(NotFoundText);
        if (engine::Image* icon = Icon.Get()) icon->SetSprite(nullptr);
        return;
    }
    const auto* currencyReward = dynamic_cast<const CurrencyIntRewardInstance*>(reward.get());
    // This leaves before any widget is touched, so they keep the text and icon they had.
    if (currencyReward == nullptr) return;
    const std::shared_ptr<ICurrencyAmount> amount = currencyReward->CurrencyAmount();
    // A reward without an amount counts as having no currency: the name becomes empty, while the
    // icon lookup still runs with the offer.
    const ABaseCurrencyDefinition* currency = amount ? amount->CurrencyDefinition().get() : nullptr;
    if (engine::RichTextLabel* name = Name.Get()) name->SetText(currency ? currency->CurrencyTitle() : std::string());
    if (engine::Image* icon = Icon.Get()) icon->SetSprite(OfferIcon::ForCurrency(offerDefinition.get(), currency));
    if (engine::RichTextLabel* description = Description.Get())
        description->SetText(offerDefinition ? offerDefinition->GetTranslatedDescription() : std::string());
}

} // namespace quarnis
