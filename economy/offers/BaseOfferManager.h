#pragma once
// The offer service component: searches its generators by id and by type, picks the closest offer for
// a missing amount among the currency generators, and opens the single-offer and claim windows on the
// root of the window stack. Window contexts: the offer list (IOfferManager::OfferList) and the reward
// instance (std::shared_ptr<IRewardInstance>), as plain values.

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/AVirtualCurrencyOfferDefinition.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IOfferManager.h"

#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IRewardInstance.h"

#include "view/windows/WindowDefinition.h"

#include "core/services/AService.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class BaseOfferManager : public AService<IOfferManager>, public IOfferManager {
public:
    using GeneratorList = std::vector<std::shared_ptr<ABaseOfferGenerator>>;

    std::shared_ptr<WindowDefinition> _singleOfferWindow;
    std::shared_ptr<WindowDefinition> _claimWindow;
    GeneratorList OfferGenerators;
    GeneratorList CurrencyOfferGenerators;

    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& offerID) override;
    // Asks only the real-money generators, in list order.
    std::shared_ptr<IAPOfferDefinition> GetRealCurrencyOffer(const std::string& offerID) override;
    // Asks only the in-game-currency generators, in list order.
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& offerID) override;
    // False for a missing or empty list, when no amount has an offer, or without a window service.
    bool DisplayOffer(const CurrencyAmountList* currenciesNeeded) override;
    // False without a claim window or a window service.
    bool ShowClaimWindow(const std::shared_ptr<IRewardInstance>& rewardInstance) override;

    // The closest offer of all currency generators, met in list order; none when there is none.
    virtual std::shared_ptr<AOfferDefinition> TryGetCurrencyOffer(const std::shared_ptr<ICurrencyAmount>& forAmount);
    virtual void TryRemoteUpdateGenerators();
    virtual std::shared_ptr<AOfferDefinition> GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                                                         std::shared_ptr<AOfferDefinition> offer1,
                                                                         std::shared_ptr<AOfferDefinition> offer2);

    template <class V>
    void Fields(V& v) {
        v("_singleOfferWindow", _singleOfferWindow);
        v("_claimWindow", _claimWindow);
        v("OfferGenerators", OfferGenerators);
        v("CurrencyOfferGenerators", CurrencyOfferGenerators);
    }

protected:
    std::shared_ptr<ABaseOfferGenerator> FindOfferGenerator(bool (*accepts)(const ABaseOfferGenerator&)) override;
};

} // namespace quarnis
