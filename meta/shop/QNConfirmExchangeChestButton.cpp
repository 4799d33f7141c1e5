/*
 * Shows a shop chest offer and claims it for a key or after a video, beside the inherited
 * exchange. The Show methods find the chest behind the reward, let the base class draw its
 * possible contents, fill the name, icon and description, and then choose the button by price.
 * Both claim methods go through ExchangeRolled, which creates the offer instance if there is none,
 * exchanges it and drops it. After a claim the chest service recounts its badges, and a granted
 * video claim also starts the cool-down.
 */
#include "meta/shop/QNConfirmExchangeChestButton.h"

#include "meta/battlepass/BattlePassTexts.h"
#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"
#include "meta/shop/IShopChestManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyUtils.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNConfirmExchangeChestButton, "Quarnis.QNConfirmExchangeChestButton", "Quarnis",
                     AQNConfirmOfferExchangeButton);

void QNConfirmExchangeChestButton::OnShow() {
    AQNConfirmOfferExchangeButton::OnShow();
    if (engine::Button* key = ClaimForKey.Get()) key->OnClick().AddListener(KeyListener());
    if (VideoButton* video = ClaimForVideo.Get()) video->SignalVideoWatched().AddListener(VideoListener());
}

// Mirrors OnShow listener for listener; one left behind would be added a second time at the next
// showing, and a single click would then claim twice.
void QNConfirmExchangeChestButton::OnHide() {
    AQNConfirmOfferExchangeButton::OnHide();
    if (engine::Button* key = ClaimForKey.Get()) key->OnClick().RemoveListener(KeyListener());
    if (VideoButton* video = ClaimForVideo.Get()) video->SignalVideoWatched().RemoveListener(VideoListener());
}

std::shared_ptr<ICurrencyAmount> QNConfirmExchangeChestButton::OfferPrice() const {
    if (OfferInstance() && OfferInstance()->GetPrice()) return OfferInstance()->GetPrice();
    return OfferDefinition() ? OfferDefinition()->GetPrice() : nullptr;
}

bool QNConfirmExchangeChestButton::HasOfferKeyCurrency() const {
    const std::shared_ptr<ICurrencyAmount> price = OfferPrice();
    // A missing price or currency counts as not a key, which also guards the save id lookup below.
    if (!price || !price->CurrencyDefinition()) return false;
    const CurrencyID id = CurrencyUtils::SaveIDtoID(price->CurrencyDefinition()->SaveID());
    return id == CurrencyID::RareKey || id == CurrencyID::LegendaryKey;
}

// The choice rests on the offer id, not on the currency. Only the two video ids are told apart, so
// "RareChestKey" would give Ultimate; the result has meaning only on the video path.
ShopChestType QNConfirmExchangeChestButton::GetChestByCurrency() const {
    const std::string id = ExchangeOfferID();
    if (id == "RareChestVideo") return ShopChestType::Rare;
    if (id == "LegendaryChestVideo") return ShopChestType::Legendary;
    return ShopChestType::Ultimate;
}

bool QNConfirmExchangeChestButton::ExchangeRolled() {
    if (!OfferInstance() && OfferDefinition()) CreateOfferInstance();
    // This shared pointer keeps the roll alive through the exchange and after the member is
    // cleared below.
    const std::shared_ptr<VirtualCurrencyOfferInstance> instance = OfferInstance();
    if (!instance) return false;
    // The claim check comes first, so a reward that cannot be fully claimed never reaches the
    // exchange.
    const bool granted = CanBeFullyClaimed(instance->RewardInstance()) && HandleExchange(OfferDefinition(), instance);
    // The claimed roll is never offered again.
    if (OfferDefinition()) {
        SetOfferInstance(nullptr);
        // Runs after the old instance is cleared, so the display is refreshed without the roll
        // just used.
        if (CreateAndShowInstance) UpdateOffer();
    }
    return granted;
}

void QNConfirmExchangeChestButton::ClaimRewardForKey() {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    const std::shared_ptr<ICurrencyAmount> price = OfferPrice();
    // Without the key the chest would be given and nothing spent.
    if (currencies == nullptr || !price || !currencies->HasEnoughCurrency(price.get())) return;
    ExchangeRolled();
    if (IShopChestManager* chests = Service<IShopChestManager>()) chests->UpdateNotification();
}

void QNConfirmExchangeChestButton::ClaimRewardForVideo() {
    // A refused claim keeps the free video: the cool-down starts only for a granted one.
    if (!ExchangeRolled()) return;
    if (IShopChestManager* chests = Service<IShopChestManager>()) {
        // A duration of 0 is below 1 and so asks for the chest's own length, or the first-run
        // length on the first launch. The timer starts before the recount so that the badges take
        // the new cool-down into account.
        chests->StartTimer(GetChestByCurrency(), 0);
        chests->UpdateNotification();
    }
}

std::string QNConfirmExchangeChestButton::GetRichTextRarityDesc(
    const std::vector<std::shared_ptr<ItemRarityDefinition>>& rarities) {
    std::string text;
    for (const auto& rarity : rarities) {
        if (!text.empty()) text += ", ";
        if (rarity) text += rarity->RichColorNameLocalized();
    }
    return text;
}

void QNConfirmExchangeChestButton::DisplayRewardItems(const std::shared_ptr<engine::Sprite>& sprite) {
    // Without a sprite the picture already shown stays.
    if (engine::Image* image = RandomItemDisplay.Get(); image != nullptr && sprite) image->SetSprite(sprite);
}

void QNConfirmExchangeChestButton::UpdateClaimButtonState() {
    if (Service<ICurrencyManager>() == nullptr) return;
    const std::shared_ptr<ICurrencyAmount> price = OfferPrice();
    MultiStatePresetBehaviour* switcher = ButtonSwitcher.Get();
    // A missing price is treated like a free one. The test comes before the key test, so a free
    // price shows the video button even when its currency is a key.
    if (!price || price->IsFree()) {
        if (switcher != nullptr) switcher->ApplyState(VideoState);
    } else if (HasOfferKeyCurrency()) {
        if (CurrencyDisplay* keys = keysDisplay.Get()) keys->SetAmount(price);
        if (switcher != nullptr) switcher->ApplyState(KeyState);
    } else if (switcher != nullptr) {
        switcher->ApplyState(GemsState);
    }
}

// When the offer's reward is a chest, the plain reward is wrapped with that chest's definition, so
// the base class receives it as a chest reward and not as loose contents. Other rewards, and null,
// are passed on unchanged.
void QNConfirmExchangeChestButton::DisplayReward(const std::shared_ptr<IRewardInstance>& reward) {
    const std::shared_ptr<IRewardDefinition> definition =
        OfferDefinition() ? OfferDefinition()->RewardDefinition() : nullptr;
    if (const auto* chestReward = dynamic_cast<const ChestRewardDefinition*>(definition.get());
        chestReward != nullptr && reward) {
        AQNConfirmOfferExchangeButton::DisplayReward(
            std::make_shared<ChestRewardInstance>(chestReward->ChestDefinition(), reward));
        return;
    }
    AQNConfirmOfferExchangeButton::DisplayReward(reward);
}

// Two casts must succeed: the reward has to be a chest reward, and its definition has to be a
// Chest. A null reward fails the first and gives null.
const Chest* QNConfirmExchangeChestButton::ShopChestOf(const std::shared_ptr<IRewardInstance>& rolled) {
    const auto* chestReward = dynamic_cast<const ChestRewardInstance*>(rolled.get());
    return chestReward != nullptr ? dynamic_cast<const Chest*>(chestReward->ChestDefinition().get()) : nullptr;
}

void QNConfirmExchangeChestButton::ShowNotFound(const Block& block) {
    if (block.name != nullptr) block.name->SetText(NotFoundText);
    if (block.description != nullptr) block.description->SetTerm(NotFoundText);
    if (block.icon != nullptr) block.icon->SetSprite(nullptr);
}

// Each widget of the block is optional and skipped when unset. The description parameter and the
// random-item picture are not part of the block, so the definition and instance views write to the
// same ones.
void QNConfirmExchangeChestButton::Fill(const Block& block, const Chest& chest) {
    if (block.parent != nullptr) block.parent->SetActive(true);
    if (block.name != nullptr) block.name->SetText(chest.ChestNameLocalized().ToString());
    const auto* offer = dynamic_cast<const QNVirtualCurrencyOfferDefinition*>(OfferDefinition().get());
    if (block.icon != nullptr)
        block.icon->SetSprite(offer && offer->GetOfferSprite() ? offer->GetOfferSprite() : chest.ChestSpriteClosed());
    if (block.description != nullptr && offer != nullptr) block.description->SetTerm(offer->DescriptionTerm);
    // PARAM1 and PARAM2 fill the places in the description term: an item count of 3 goes in as
    // "3", followed by the rarity names.
    BattlePassTexts::SetParam(DescriptionParameter.Get(), "PARAM1", std::to_string(chest.LocalizationItemCount));
    BattlePassTexts::SetParam(DescriptionParameter.Get(), "PARAM2", GetRichTextRarityDesc(chest.LocalizationRarities));
    DisplayRewardItems(chest.ChestSpriteItemReward);
}

void QNConfirmExchangeChestButton::ShowRewardDefinitionGraphic(
    const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    AQNConfirmOfferExchangeButton::ShowRewardDefinitionGraphic(rewardDefinition);
    const Block block = DefinitionBlock();
    if (!rewardDefinition) {
        ShowNotFound(block);
        return;
    }
    // A definition does not reveal its chest directly, so a reward is created just to look inside
    // it. For a chest the base class draws again, this time with the drop definition in place of
    // the chest itself.
    if (const Chest* chest = ShopChestOf(rewardDefinition->CreateReward(false))) {
        AQNConfirmOfferExchangeButton::ShowRewardDefinitionGraphic(chest->ChestDropDefinition);
        Fill(block, *chest);
    }
    UpdateClaimButtonState();
}

void QNConfirmExchangeChestButton::ShowRewardInstanceGraphic(const std::shared_ptr<IRewardInstance>& rewardInstance) {
    const Block block = InstanceBlock();
    if (!rewardInstance) {
        AQNConfirmOfferExchangeButton::ShowRewardInstanceGraphic(rewardInstance);
        ShowNotFound(block);
        return;
    }
    // The chest is looked up before the base class draws, because it decides what is drawn: the
    // reward itself, or a roll of the chest's drop.
    const Chest* chest = ShopChestOf(rewardInstance);
    if (chest == nullptr) {
        AQNConfirmOfferExchangeButton::ShowRewardInstanceGraphic(rewardInstance);
        UpdateClaimButtonState();
        return;
    }
    // The contents are shown as a fresh roll of what the chest may hold.
    AQNConfirmOfferExchangeButton::ShowRewardInstanceGraphic(
        chest->ChestDropDefinition ? chest->ChestDropDefinition->CreateReward(false) : nullptr);
    Fill(block, *chest);
    UpdateClaimButtonState();
}

void QNConfirmExchangeChestButton::HideRewardInstanceGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardInstanceGraphic();
    // The two blocks may share one parent object. Switching it off here would then hide the
    // definition block as well, so a shared parent is left active.
    if (engine::SceneObject* parent = InstParent.Get(); parent != nullptr && parent != DefParent.Get())
        parent->SetActive(false);
}

void QNConfirmExchangeChestButton::HideRewardDefinitionGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardDefinitionGraphic();
    if (engine::SceneObject* parent = DefParent.Get(); parent != nullptr && parent != InstParent.Get())
        parent->SetActive(false);
}

} // namespace quarnis
