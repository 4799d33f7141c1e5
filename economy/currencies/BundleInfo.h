#pragma once
// What a shop bundle costs and gives, as handed to a shop button.

#include "economy/records/CurrencyAmountInt.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quarnis {

struct BundleInfo {
    std::vector<CurrencyAmountInt> VirtualPrices;
    std::vector<CurrencyAmountInt> ContentCurrencies;
    std::map<std::string, std::int64_t> ContentItems;

    void Init() {
        VirtualPrices.clear();
        ContentCurrencies.clear();
        ContentItems.clear();
    }
};

} // namespace quarnis
