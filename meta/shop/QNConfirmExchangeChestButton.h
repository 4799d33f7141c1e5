#pragma once
// The confirm-exchange button of a shop chest: it opens the chest for gems, for a chest key or after a
// rewarded video, switching its buttons by the price. The definition and instance blocks show the
// chest's name, icon, description (item count and rarities) and random-item sprite.

#include "meta/offers/AQNConfirmOfferExchangeButton.h"
#include "meta/shop/ShopChestType.h"

#include "equipment/items/ItemRarityDefinition.h"

#include "economy/ui/CurrencyDisplay.h"

#include "services/ads/VideoButton.h"

#include "view/states/MultiStatePresetBehaviour.h"

#include "persistence/localisation/UniversalParamProvider.h"
#include "platform/localisation/LabelLocalizer.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class Chest;

class QNConfirmExchangeChestButton : public AQNConfirmOfferExchangeButton {
public:
    static constexpr const char* NotFoundText = "Not Found";
    static constexpr const char* GemsState = "Gems";
    static constexpr const char* VideoState = "Video";
    static constexpr const char* KeyState = "Key";

    engine::Ref<MultiStatePresetBehaviour> ButtonSwitcher;
    engine::Ref<CurrencyDisplay> keysDisplay;
    engine::Ref<engine::Button> ClaimForKey;
    engine::Ref<VideoButton> ClaimForVideo;
    engine::Ref<engine::SceneObject> InstParent;
    engine::Ref<engine::RichTextLabel> InstName;
    engine::Ref<engine::Image> InstIcon;
    engine::Ref<platform::localisation::LabelLocalizer> InstDescription;
    engine::Ref<engine::SceneObject> DefParent;
    engine::Ref<engine::RichTextLabel> DefName;
    engine::Ref<engine::Image> DefIcon;
    engine::Ref<platform::localisation::LabelLocalizer> DefDescription;
    engine::Ref<UniversalParamProvider> DescriptionParameter;
    engine::Ref<engine::Image> RandomItemDisplay;

    void ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance) override;
    void ShowRewardDefinitionGraphic(const std::shared_ptr<IRewardDefinition>& rewardDefinition) override;
    void HideRewardInstanceGraphic() override;
    void HideRewardDefinitionGraphic() override;
    bool ShouldClaimAgain() const override { return true; }
    quarnis::PurchaseType PurchaseType() const override { return quarnis::PurchaseType::Chest; }
    // A reward of a shop chest offer is shown as that chest's contents.
    void DisplayReward(const std::shared_ptr<IRewardInstance>& reward) override;

    // The offer's price is in rare or legendary chest keys.
    bool HasOfferKeyCurrency() const;
    // The shop chest whose free video this offer is.
    ShopChestType GetChestByCurrency() const;
    void ClaimRewardForVideo();
    // Refused, spending and giving nothing, while the wallet lacks the key price.
    void ClaimRewardForKey();
    // The rarities' coloured names joined with ", ".
    static std::string GetRichTextRarityDesc(const std::vector<std::shared_ptr<ItemRarityDefinition>>& rarities);
    void DisplayRewardItems(const std::shared_ptr<engine::Sprite>& sprite);
    // "Video" for a free price, "Key" (showing the price) for a key price, else "Gems".
    void UpdateClaimButtonState();

    template <class V>
    void Fields(V& v) {
        AQNConfirmOfferExchangeButton::Fields(v);
        v("ButtonSwitcher", ButtonSwitcher);
        v("keysDisplay", keysDisplay);
        v("ClaimForKey", ClaimForKey);
        v("ClaimForVideo", ClaimForVideo);
        v("InstParent", InstParent);
        v("InstName", InstName);
        v("InstIcon", InstIcon);
        v("InstDescription", InstDescription);
        v("DefParent", DefParent);
        v("DefName", DefName);
        v("DefIcon", DefIcon);
        v("DefDescription", DefDescription);
        v("DescriptionParameter", DescriptionParameter);
        v("RandomItemDisplay", RandomItemDisplay);
    }

protected:
    void OnShow() override;
    void OnHide() override;
    // The instance's price, else the definition's; none without an offer.
    std::shared_ptr<ICurrencyAmount> OfferPrice() const;

private:
    struct Block {
        engine::SceneObject* parent;
        engine::RichTextLabel* name;
        engine::Image* icon;
        platform::localisation::LabelLocalizer* description;
    };
    Block InstanceBlock() const { return {InstParent.Get(), InstName.Get(), InstIcon.Get(), InstDescription.Get()}; }
    Block DefinitionBlock() const { return {DefParent.Get(), DefName.Get(), DefIcon.Get(), DefDescription.Get()}; }
    static void ShowNotFound(const Block& block);
    void Fill(const Block& block, const Chest& chest);
    // A roll of the shop chest the offer's reward holds; none for another reward.
    static const Chest* ShopChestOf(const std::shared_ptr<IRewardInstance>& rolled);
    // Rolls an instance when needed and exchanges it as a click would; whether the claim was granted.
    bool ExchangeRolled();

    base::runtime::Delegate<void()> KeyListener() {
        return base::runtime::Delegate<void()>::Bind(this, &QNConfirmExchangeChestButton::ClaimRewardForKey);
    }
    base::signals::Signal<>::Callback VideoListener() {
        return base::signals::Signal<>::Callback::Bind(this, &QNConfirmExchangeChestButton::ClaimRewardForVideo);
    }
};

} // namespace quarnis
