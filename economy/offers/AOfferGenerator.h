#pragma once
// The closest-offer rule, for a needed amount of one currency. An offer's amount is its reward in that
// currency; an offer giving none of it drops out. An offer that covers the need beats one that does
// not; of two covering offers the smaller amount wins, of two short ones the larger; on equal amounts
// the offer met first wins.

#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"

#include "economy/records/ICurrencyAmount.h"

#include <memory>
#include <vector>

namespace quarnis {

class AOfferGenerator : public ABaseOfferGenerator {
public:
    // The closest offer of the list, met in list order; none for a missing amount, a missing or empty
    // list, or when no offer gives the currency.
    template <class T>
    static std::shared_ptr<T> GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                                         const std::vector<std::shared_ptr<T>>* offers) {
        if (!amount || offers == nullptr) return nullptr;
        std::shared_ptr<T> best;
        std::shared_ptr<ICurrencyAmount> bestAmount;
        for (const std::shared_ptr<T>& offer : *offers) {
            std::shared_ptr<ICurrencyAmount> offered;
            if (!AmountOf(offer.get(), *amount, offered)) continue;
            const bool covers = offered->CompareTo(amount.get()) >= 0;
            const bool bestCovers = best && bestAmount->CompareTo(amount.get()) >= 0;
            const bool replaces = covers ? (!best || offered->CompareTo(bestAmount.get()) < 0 || !bestCovers)
                                         : (!best || offered->CompareTo(bestAmount.get()) > 0);
            if (!replaces) continue;
            best = offer;
            bestAmount = std::move(offered);
        }
        return best;
    }
    // The closer of two offers, offer1 counting as met first; an offer giving none of the currency
    // counts as absent; none when both are.
    static std::shared_ptr<AOfferDefinition> GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                                                        std::shared_ptr<AOfferDefinition> offer1,
                                                                        std::shared_ptr<AOfferDefinition> offer2);
    using ABaseOfferGenerator::GetClosestOfferForCurrency;

    template <class V>
    void Fields(V& v) {
        ABaseOfferGenerator::Fields(v);
    }

protected:
    AOfferGenerator() = default;

    // The offer's reward in the amount's currency; false for none.
    static bool AmountOf(const AOfferDefinition* offer, const ICurrencyAmount& need,
                         std::shared_ptr<ICurrencyAmount>& offered) {
        offered = nullptr;
        return offer != nullptr && offer->TryGetRewardWithDefinition(need.CurrencyDefinition(), offered) && offered;
    }
};

} // namespace quarnis
