/*
 * Follows the chain from offer to reward definition to chest, and fills the widgets only when it
 * is complete. A break at the reward or the chest goes through ShowNotFound, and each widget
 * reference is checked on its own, so a layout may leave some out.
 */
#include "meta/shop/ShopChestRewardsDefinitionDisplay.h"

#include "meta/chests/ChestRewardDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ShopChestRewardsDefinitionDisplay, "Quarnis.ShopChestRewardsDefinitionDisplay", "Quarnis",
                     AShopRewardsDefinitionDisplay);

void ShopChestRewardsDefinitionDisplay::ShowNotFound() {
    if (engine::RichTextLabel* name = Name.Get()) name->SetText(NotFoundText);
    // The localizer takes a term and not finished text, so NotFoundText is handed over as a term
    // here.
    if (platform::localisation::LabelLocalizer* description = Description.Get()) description->SetTerm(NotFoundText);
    if (engine::Image* icon = Icon.Get()) icon->SetSprite(nullptr);
}

void ShopChestRewardsDefinitionDisplay::Initialize(
    const std::shared_ptr<QNVirtualCurrencyOfferDefinition>& offerDefinition) {
    const std::shared_ptr<IRewardDefinition> reward = offerDefinition ? offerDefinition->RewardDefinition() : nullptr;
    // Past this check offerDefinition is known to be set, since a null offer gives a null reward;
    // the later uses of it rely on that.
    if (!reward) {
        ShowNotFound();
        return;
    }
    const auto* chestReward = dynamic_cast<const ChestRewardDefinition*>(reward.get());
    // Returns before any widget is touched, so a tile that was filled earlier keeps its old
    // content.
    if (chestReward == nullptr) return;
    const Chest* chest = chestReward->ChestDefinition().get();
    if (chest == nullptr) {
        ShowNotFound();
        return;
    }
    if (engine::RichTextLabel* name = Name.Get()) name->SetText(chest->ChestNameLocalized().ToString());
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(offerDefinition->GetOfferSprite() ? offerDefinition->GetOfferSprite()
                                                          : chest->ChestSpriteClosed());
    if (platform::localisation::LabelLocalizer* description = Description.Get())
        description->SetTerm(offerDefinition->DescriptionTerm);
    if (engine::SceneObject* parameter = DescriptionParameter.Get()) parameter->SetActive(false);
    ShowInController(reward.get());
}

} // namespace quarnis
