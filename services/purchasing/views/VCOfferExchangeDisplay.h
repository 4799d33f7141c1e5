#pragma once
// An exchange display of an in-game-currency offer, by offer id, definition or rolled instance: the
// offer's reward definition with its price, or (CreateAndShowInstance) a rolled instance with its
// price.

#include "services/purchasing/views/ABaseVCExchangeDisplay.h"

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/VirtualCurrencyOfferInstance.h"

#include <memory>
#include <string>

namespace quarnis {

class VCOfferExchangeDisplay : public ABaseVCExchangeDisplay {
public:
    bool CreateAndShowInstance = false;
    bool RecreateInstance = false;

    // The designer id, else the definition's, else the instance's; empty for none.
    std::string ExchangeOfferID() const;
    const std::shared_ptr<AVirtualCurrencyOfferDefinition>& OfferDefinition() const { return _offerDefinition; }
    const std::shared_ptr<VirtualCurrencyOfferInstance>& OfferInstance() const { return _offerInstance; }
    void SetOfferInstance(std::shared_ptr<VirtualCurrencyOfferInstance> instance) {
        _offerInstance = std::move(instance);
    }
    void SetExchangeOfferIDField(std::string id) { _exchangeOfferID = std::move(id); }

    void SetOffer(std::shared_ptr<AVirtualCurrencyOfferDefinition> offerDefinition, bool createAndShowInstance,
                  bool updateGraphic);
    void SetOffer(std::shared_ptr<VirtualCurrencyOfferInstance> offerInstance, bool updateGraphic);
    // False when the offer service has no such offer.
    bool SetOffer(const std::string& exchangeOfferID, bool createAndShowInstance, bool updateGraphic);
    static std::shared_ptr<AVirtualCurrencyOfferDefinition> GetOfferDefinition(const std::string& exchangeOfferID);

    virtual void UpdateOffer();
    virtual void CreateOfferInstance();
    void ShowOfferInstance();
    void ShowOfferDefinition();

    template <class V>
    void Fields(V& v) {
        ABaseVCExchangeDisplay::Fields(v);
        v("_exchangeOfferID", _exchangeOfferID);
        v("CreateAndShowInstance", CreateAndShowInstance);
        v("RecreateInstance", RecreateInstance);
    }

protected:
    void OnShow() override;

private:
    std::string _exchangeOfferID;
    std::shared_ptr<AVirtualCurrencyOfferDefinition> _offerDefinition;
    std::shared_ptr<VirtualCurrencyOfferInstance> _offerInstance;
};

} // namespace quarnis
