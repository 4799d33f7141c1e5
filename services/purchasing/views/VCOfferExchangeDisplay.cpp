/*
 * Resolves an in-game-currency offer from an id, a definition or an instance and shows its reward
 * and price. The SetOffer overloads replace the whole source, and UpdateOffer turns whatever is
 * held into graphics, with a definition taking precedence over a bare instance. Instances are
 * rolled lazily and reused unless RecreateInstance is set.
 */
#include "services/purchasing/views/VCOfferExchangeDisplay.h"

#include "economy/offers/IOfferManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(VCOfferExchangeDisplay, "Quarnis.VCOfferExchangeDisplay", "Quarnis", ABaseVCExchangeDisplay);

std::string VCOfferExchangeDisplay::ExchangeOfferID() const {
    if (!_exchangeOfferID.empty()) return _exchangeOfferID;
    if (_offerDefinition) return _offerDefinition->OfferID();
    if (_offerInstance) return _offerInstance->OfferID();
    return {};
}

void VCOfferExchangeDisplay::SetOffer(std::shared_ptr<AVirtualCurrencyOfferDefinition> offerDefinition,
                                      bool createAndShowInstance, bool updateGraphic) {
    // The id must go, since ExchangeOfferID prefers it and would go on naming the old offer.
    _exchangeOfferID.clear();
    _offerInstance = nullptr;
    _offerDefinition = std::move(offerDefinition);
    CreateAndShowInstance = createAndShowInstance;
    if (updateGraphic) UpdateOffer();
}

void VCOfferExchangeDisplay::SetOffer(std::shared_ptr<VirtualCurrencyOfferInstance> offerInstance, bool updateGraphic) {
    _exchangeOfferID.clear();
    _offerDefinition = nullptr;
    _offerInstance = std::move(offerInstance);
    if (updateGraphic) UpdateOffer();
}

bool VCOfferExchangeDisplay::SetOffer(const std::string& exchangeOfferID, bool createAndShowInstance,
                                      bool updateGraphic) {
    std::shared_ptr<AVirtualCurrencyOfferDefinition> definition = GetOfferDefinition(exchangeOfferID);
    // An unknown id returns before anything is changed, so the previous offer stays in place.
    if (!definition) return false;
    SetOffer(std::move(definition), createAndShowInstance, updateGraphic);
    return true;
}

std::shared_ptr<AVirtualCurrencyOfferDefinition> VCOfferExchangeDisplay::GetOfferDefinition(const std::string& id) {
    IOfferManager* offers = Service<IOfferManager>();
    return offers != nullptr ? offers->GetVirtualCurrencyOffer(id) : nullptr;
}

void VCOfferExchangeDisplay::OnShow() {
    ABaseVCExchangeDisplay::OnShow();
    // Offers given through SetOffer have no id here and are not redrawn on show; they rely on
    // updateGraphic or a later UpdateOffer call.
    if (!_exchangeOfferID.empty()) UpdateOffer();
}

void VCOfferExchangeDisplay::UpdateOffer() {
    // Looked up while no definition is held, so an offer service that was not ready is asked again
    // on the next update.
    if (!_exchangeOfferID.empty() && !_offerDefinition) _offerDefinition = GetOfferDefinition(_exchangeOfferID);
    if (_offerDefinition) {
        if (CreateAndShowInstance) {
            CreateOfferInstance();
            // If the roll gave nothing, this returns early and the earlier graphics remain.
            ShowOfferInstance();
        } else {
            ShowOfferDefinition();
        }
    } else if (_offerInstance) {
        ShowOfferInstance();
    }
}

void VCOfferExchangeDisplay::ShowOfferInstance() {
    if (!_offerInstance) return;
    ShowRewardInstanceGraphic(_offerInstance->RewardInstance());
    SetPrice(_offerInstance->GetPrice(), true);
    HideRewardDefinitionGraphic();
}

void VCOfferExchangeDisplay::ShowOfferDefinition() {
    if (!_offerDefinition) return;
    ShowRewardDefinitionGraphic(_offerDefinition->RewardDefinition());
    SetPrice(_offerDefinition->GetPrice(), true);
    HideRewardInstanceGraphic();
}

void VCOfferExchangeDisplay::CreateOfferInstance() {
    // With RecreateInstance false, a second update shows the same roll; with it true, each update
    // rolls anew. Setting the instance to null forces a new roll in both cases.
    if (_offerInstance && !RecreateInstance) return;
    if (!_offerDefinition) return;
    _offerInstance =
        std::dynamic_pointer_cast<VirtualCurrencyOfferInstance>(_offerDefinition->CreateOfferInstance(false));
}

} // namespace quarnis
