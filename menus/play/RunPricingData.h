#pragma once
// The energy price of a classic run per difficulty. Remote values are JSON objects of this shape:
// {"normalRunCost": {"UID": "EnergyRegen", "V": 5}, "hardRunCost": {"UID": "EnergyRegen", "V": 10}}.

#include "economy/records/CurrencyAmountInt.h"

namespace quarnis {

class RunPricingData {
public:
    const CurrencyAmountInt& NormalRunCost() const { return normalRunCost; }
    void SetNormalRunCost(const CurrencyAmountInt& cost) { normalRunCost = cost; }
    const CurrencyAmountInt& HardRunCost() const { return hardRunCost; }
    void SetHardRunCost(const CurrencyAmountInt& cost) { hardRunCost = cost; }

    template <class V>
    void Fields(V& v) {
        v("normalRunCost", normalRunCost);
        v("hardRunCost", hardRunCost);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }

    CurrencyAmountInt normalRunCost;
    CurrencyAmountInt hardRunCost;
};

} // namespace quarnis
