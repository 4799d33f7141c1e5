/*
 * Compares two offers for a needed amount in three steps: drop those without the currency, prefer
 * one that covers the need, then compare the amounts.
 */
#include "economy/offers/AOfferGenerator.h"

namespace quarnis {

std::shared_ptr<AOfferDefinition>
AOfferGenerator::GetClosestOfferForCurrency(const std::shared_ptr<ICurrencyAmount>& amount,
                                            std::shared_ptr<AOfferDefinition> offer1,
                                            std::shared_ptr<AOfferDefinition> offer2) {
    if (!amount) return nullptr;
    std::shared_ptr<ICurrencyAmount> amount1, amount2;
    if (!AmountOf(offer1.get(), *amount, amount1)) offer1 = nullptr;
    if (!AmountOf(offer2.get(), *amount, amount2)) offer2 = nullptr;
    if (!offer1 || !offer2) return offer1 ? offer1 : offer2;
    const bool covers1 = amount1->CompareTo(amount.get()) >= 0;
    const bool covers2 = amount2->CompareTo(amount.get()) >= 0;
    if (covers1 != covers2) return covers1 ? offer1 : offer2;
    // The strict comparisons below keep offer1 on a tie. For a need of 100, amounts of 150 and 300
    // pick 150, while 40 and 80 pick 80.
    const int second = amount2->CompareTo(amount1.get());
    if (covers1) return second < 0 ? offer2 : offer1;
    return second > 0 ? offer2 : offer1;
}

} // namespace quarnis
