/*
 * Shows a reward in one of two widget blocks, one for a reward definition and one for a rolled
 * instance, through a shared Fill step. Both show methods run the base class first, then either
 * write the not-found text or pass a reward instance to Fill; a definition is first turned into an
 * instance, so a single path reads the currency. Description and sprite come from the offer
 * definition held by the base class, the title from the reward's currency.
 */
#include "meta/offers/QNConfirmExchangeCurrencyButton.h"

#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"
#include "meta/shop/OfferIcon.h"

#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/assets/InvalidCastException.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(QNConfirmExchangeCurrencyButton, "Quarnis.QNConfirmExchangeCurrencyButton", "Quarnis",
                     AQNConfirmOfferExchangeButton);

// Widgets are optional, so each is tested before use. The parent is switched on before the
// reward's type is known: a reward that is not an int currency shows the block but leaves its
// texts and icon as they were.
void QNConfirmExchangeCurrencyButton::Fill(const Block& block, const std::shared_ptr<IRewardInstance>& rolled) const {
    if (block.parent != nullptr) block.parent->SetActive(true);
    const auto* currencyReward = dynamic_cast<const CurrencyIntRewardInstance*>(rolled.get());
    if (currencyReward == nullptr) return;
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& definition = OfferDefinition();
    const auto* offer = dynamic_cast<const QNVirtualCurrencyOfferDefinition*>(definition.get());
    // No definition at all is accepted: the currency title is still shown and the description
    // becomes empty. A definition of another type throws, after the parent has already been
    // activated.
    if (definition && offer == nullptr)
        throw engine::InvalidCastException("[QNConfirmExchangeCurrencyButton] The offer '" + definition->OfferID() +
                                           "' is not one of the game's currency offers");
    const ABaseCurrencyDefinition* currency = currencyReward->CurrencyDefinition().get();
    if (block.name != nullptr) block.name->SetText(currency ? currency->CurrencyTitle() : std::string());
    if (block.icon != nullptr) block.icon->SetSprite(OfferIcon::ForCurrency(offer, currency));
    if (block.description != nullptr)
        block.description->SetText(offer ? offer->GetTranslatedDescription() : std::string());
}

void QNConfirmExchangeCurrencyButton::ShowRewardDefinitionGraphic(
    const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    AQNConfirmOfferExchangeButton::ShowRewardDefinitionGraphic(rewardDefinition);
    const Block block = DefinitionBlock();
    if (!rewardDefinition) {
        if (block.name != nullptr) block.name->SetText(NotFoundText);
        if (block.description != nullptr) block.description->SetText(NotFoundText);
        if (block.icon != nullptr) block.icon->SetSprite(nullptr);
        return;
    }
    // Nothing in this class keeps the instance created here; it serves to read the currency for
    // display.
    Fill(block, rewardDefinition->CreateReward(false));
}

void QNConfirmExchangeCurrencyButton::ShowRewardInstanceGraphic(
    const std::shared_ptr<IRewardInstance>& rewardInstance) {
    AQNConfirmOfferExchangeButton::ShowRewardInstanceGraphic(rewardInstance);
    const Block block = InstanceBlock();
    if (!rewardInstance) {
        if (block.name != nullptr) block.name->SetText(NotFoundText);
        if (block.description != nullptr) block.description->SetText(NotFoundText);
        if (block.icon != nullptr) block.icon->SetSprite(nullptr);
        return;
    }
    Fill(block, rewardInstance);
}

void QNConfirmExchangeCurrencyButton::HideParent(engine::SceneObject* parent, const engine::SceneObject* other) const {
    // Both blocks may use the same parent object. If InstParent and DefParent are one object,
    // hiding the instance graphic leaves it active, since switching it off would also take the
    // definition's content away; with two objects each is hidden on its own.
    if (parent != nullptr && parent != other) parent->SetActive(false);
}

void QNConfirmExchangeCurrencyButton::HideRewardInstanceGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardInstanceGraphic();
    HideParent(InstParent.Get(), DefParent.Get());
}

void QNConfirmExchangeCurrencyButton::HideRewardDefinitionGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardDefinitionGraphic();
    HideParent(DefParent.Get(), InstParent.Get());
}

} // namespace quarnis
