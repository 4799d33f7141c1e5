/*
 * Fills a currency tile from an offer whose reward is a CurrencyIntRewardDefinition, then passes
 * the reward on through ShowInController. The name comes from the currency, the description from
 * the offer, and the icon from OfferIcon, which is given both.
 */
#include "meta/shop/ShopCurrencyRewardsDefinitionDisplay.h"

#include "meta/shop/OfferIcon.h"

#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopCurrencyRewardsDefinitionDisplay, "Quarnis.ShopCurrencyRewardsDefinitionDisplay", "Quarnis",
                     AShopRewardsDefinitionDisplay);

void ShopCurrencyRewardsDefinitionDisplay::Initialize(
    const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition) {
    const std::shared_ptr<IRewardDefinition> reward = offerDefinition ? offerDefinition->RewardDefinition() : nullptr;
    if (!reward) {
        if (engine::RichTextLabel* name = Name.Get()) name->SetText(NotFoundText);
        if (engine::RichTextLabel* description = Description.Get()) description->SetText(NotFoundText);
        if (engine::Image* icon = Icon.Get()) icon->SetSprite(nullptr);
        // The missing reward is passed on as well, so this call is made with null and not left
        // out.
        ShowInController(nullptr);
        return;
    }
    const auto* currencyReward = dynamic_cast<const CurrencyIntRewardDefinition*>(reward.get());
    // Another kind of reward ends here with the widgets unchanged and ShowInController not called.
    if (currencyReward == nullptr) return;
    const ABaseCurrencyDefinition* currency = currencyReward->CurrencyDefinition().get();
    // A reward without a currency is not treated as not found: the name becomes empty, while the
    // icon, description and controller steps still run.
    if (engine::RichTextLabel* name = Name.Get()) name->SetText(currency ? currency->CurrencyTitle() : std::string());
    if (engine::Image* icon = Icon.Get()) icon->SetSprite(OfferIcon::ForCurrency(offerDefinition.get(), currency));
    if (engine::RichTextLabel* description = Description.Get())
        description->SetText(offerDefinition->GetTranslatedDescription());
    ShowInController(reward.get());
}

} // namespace quarnis
