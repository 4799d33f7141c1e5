#pragma once
// One credit report of the offer wall: the wall's currency id, the credits this report adds and the
// credits earned in total.

#include <cstdint>
#include <string>
#include <utility>

namespace quarnis {

struct OfferWallCurrencyUpdate {
    explicit OfferWallCurrencyUpdate(std::string currencyID) : CurrencyID(std::move(currencyID)) {}
    OfferWallCurrencyUpdate(std::string currencyID, std::int64_t change, std::int64_t total)
        : CurrencyID(std::move(currencyID)), Change(change), Total(total) {}

    std::string CurrencyID;
    std::int64_t Change = 0;
    std::int64_t Total = 0;
};

} // namespace quarnis
