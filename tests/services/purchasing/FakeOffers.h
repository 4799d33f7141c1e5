#pragma once
// An offer service for the purchase tests: one real-money and one in-game-currency offer, found by id,
// and every request to show an offer for missing currency recorded with its amounts.

#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IOfferManager.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Offers by id; records every request to show an offer for missing currency.
class FakeOffers : public IOfferManager {
public:
    std::shared_ptr<IAPOfferDefinition> real;
    std::shared_ptr<VirtualCurrencyOfferDefinition> virtualOffer;
    std::vector<std::vector<double>> displayed;

    std::shared_ptr<AOfferDefinition> GetOffer(const std::string&) override { return nullptr; }
    std::shared_ptr<IAPOfferDefinition> GetRealCurrencyOffer(const std::string& id) override {
        return real && real->OfferID() == id ? real : nullptr;
    }
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& id) override {
        return virtualOffer && virtualOffer->OfferID() == id ? virtualOffer : nullptr;
    }
    bool DisplayOffer(const CurrencyAmountList* needed) override {
        std::vector<double> amounts;
        for (const auto& amount : *needed) amounts.push_back(amount->GetValue<double>());
        displayed.push_back(amounts);
        return true;
    }
    bool ShowClaimWindow(const std::shared_ptr<IRewardInstance>&) override { return false; }

protected:
    std::shared_ptr<ABaseOfferGenerator> FindOfferGenerator(bool (*)(const ABaseOfferGenerator&)) override {
        return nullptr;
    }
};

} // namespace quarnis::test
