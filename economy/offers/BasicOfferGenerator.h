#pragma once
// A generator of both kinds of offers, each a designer list.

#include "economy/offers/ABasicOfferGenerator.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include <memory>
#include <vector>

namespace quarnis {

class BasicOfferGenerator : public ABasicOfferGenerator {
public:
    using DesignerOfferList = std::vector<std::shared_ptr<VirtualCurrencyOfferDefinition>>;

    DesignerOfferList virtualCurrencyOffers;

    // A new copy of the list on every call.
    VirtualOfferList VirtualCurrencyOffers() override {
        return VirtualOfferList(virtualCurrencyOffers.begin(), virtualCurrencyOffers.end());
    }
    const DesignerOfferList& Offers() const { return virtualCurrencyOffers; }
    void SetOffers(DesignerOfferList offers) { virtualCurrencyOffers = std::move(offers); }

    template <class V>
    void Fields(V& v) {
        ABasicOfferGenerator::Fields(v);
        v("virtualCurrencyOffers", virtualCurrencyOffers);
    }
};

} // namespace quarnis
