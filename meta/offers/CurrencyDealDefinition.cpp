/*
 * Builds the deal's current price from its designed coin or gem amount; the setters do not check
 * that such a price exists, so callers ask first.
 */
#include "meta/offers/CurrencyDealDefinition.h"

#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

namespace quarnis {

namespace {

// A currency without a save id gives an amount with an empty id.
std::shared_ptr<CurrencyAmountInt> AmountOf(CurrencyID currency, int value) {
    return std::make_shared<CurrencyAmountInt>(CurrencyUtils::IDToSaveID(currency).value_or(std::string()), value);
}

} // namespace

void CurrencyDealDefinition::SetFree() { _currentPrice = std::make_shared<CurrencyAmountInt>(); }

void CurrencyDealDefinition::SetGemPrice() { _currentPrice = AmountOf(CurrencyID::Diamond, gemPrice); }

void CurrencyDealDefinition::SetCoinPrice() { _currentPrice = AmountOf(CurrencyID::Gold, coinPrice); }

} // namespace quarnis
