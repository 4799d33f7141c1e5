/*
 * Runs the purchase through the base class, then has the daily deals manager announce a refresh,
 * and fills the definition or instance block with the deal's texts. The two show paths differ in
 * how they find the deal: the definition path casts the current offer definition, while the
 * instance path looks the deal up in the manager by the instance's offer ID. Both end in Fill,
 * which accepts a null deal and then shows the title alone.
 */
#include "meta/offers/QNConfirmExchangeHotOfferButton.h"

#include "meta/battlepass/BattlePassTexts.h"
#include "meta/offers/CurrencyDealDefinition.h"
#include "meta/shop/DailyDealsManager.h"

#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(QNConfirmExchangeHotOfferButton, "Quarnis.QNConfirmExchangeHotOfferButton", "Quarnis",
                     AQNConfirmOfferExchangeButton);

bool QNConfirmExchangeHotOfferButton::HandleExchange(
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& offerDefinition,
    const std::shared_ptr<VirtualCurrencyOfferInstance>& offerInstance) {
    const bool exchanged = AQNConfirmOfferExchangeButton::HandleExchange(offerDefinition, offerInstance);
    // The refresh is requested whatever the exchange returned, and the caller still gets the
    // exchange's own result.
    if (DailyDealsManager* deals = Service<DailyDealsManager>()) deals->DispatchRefreshedOnEndOfFrame();
    return exchanged;
}

void QNConfirmExchangeHotOfferButton::ShowNotFound(const Block& block) {
    if (block.name != nullptr) block.name->SetText(NotFoundText);
    if (block.description != nullptr) block.description->SetTerm(NotFoundText);
}

void QNConfirmExchangeHotOfferButton::Fill(const Block& block, const CurrencyDealDefinition* deal) {
    // Comes before the null checks, so the video object is hidden on each fill, with or without a
    // deal.
    if (engine::SceneObject* video = VideoBtn.Get()) video->SetActive(false);
    if (block.parent != nullptr) block.parent->SetActive(true);
    if (block.name != nullptr) block.name->SetText(HotOffersTerm.GetTranslation());
    if (block.description == nullptr) return;
    // A null deal and a deal with an empty term are treated alike: the label's whole object is
    // hidden, and the parameter is left untouched.
    if (deal == nullptr || deal->Description().Term.empty()) {
        block.description->GetSceneObject()->SetActive(false);
        return;
    }
    // An earlier fill may have hidden this object, so it must be switched on again.
    block.description->GetSceneObject()->SetActive(true);
    // The parameter goes in before the term that uses it. For a deal with a coin price PARAM1
    // becomes the CoinsLocalize text; any other deal gets the GemsLocalize text.
    BattlePassTexts::SetParam(currencySpecifier.Get(), "PARAM1",
                              deal->HasCoinPrice() ? CoinsLocalize.ToString() : GemsLocalize.ToString());
    block.description->SetTerm(deal->Description().Term);
}

void QNConfirmExchangeHotOfferButton::ShowRewardDefinitionGraphic(
    const std::shared_ptr<IRewardDefinition>& rewardDefinition) {
    AQNConfirmOfferExchangeButton::ShowRewardDefinitionGraphic(rewardDefinition);
    const Block block = DefinitionBlock();
    if (!rewardDefinition) {
        ShowNotFound(block);
        return;
    }
    // Without an offer definition the block stays as it is; a definition that is not a currency
    // deal casts to null and gives a title without description.
    if (OfferDefinition()) Fill(block, dynamic_cast<const CurrencyDealDefinition*>(OfferDefinition().get()));
}

void QNConfirmExchangeHotOfferButton::ShowRewardInstanceGraphic(
    const std::shared_ptr<IRewardInstance>& rewardInstance) {
    AQNConfirmOfferExchangeButton::ShowRewardInstanceGraphic(rewardInstance);
    const Block block = InstanceBlock();
    if (!rewardInstance) {
        ShowNotFound(block);
        return;
    }
    const DailyDealsManager* deals = Service<DailyDealsManager>();
    const std::shared_ptr<VirtualCurrencyOfferInstance>& instance = OfferInstance();
    // The local shared pointer keeps the deal alive while Fill works on the raw pointer. A missing
    // manager, instance or match all lead to the title-only display.
    const std::shared_ptr<AShopDealsDefinition> deal =
        deals != nullptr && instance ? deals->GetOfferByID(instance->OfferID()) : nullptr;
    Fill(block, dynamic_cast<const CurrencyDealDefinition*>(deal.get()));
}

void QNConfirmExchangeHotOfferButton::HideRewardInstanceGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardInstanceGraphic();
    if (engine::SceneObject* parent = InstParent.Get()) parent->SetActive(false);
}

void QNConfirmExchangeHotOfferButton::HideRewardDefinitionGraphic() {
    AQNConfirmOfferExchangeButton::HideRewardDefinitionGraphic();
    if (engine::SceneObject* parent = DefParent.Get()) parent->SetActive(false);
}

} // namespace quarnis
