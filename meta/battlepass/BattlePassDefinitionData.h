#pragma once
// The battle pass's remotely replaceable values: the price of one tier skip.

#include "economy/records/CurrencyAmountInt.h"

namespace quarnis {

class BattlePassDefinitionData {
public:
    CurrencyAmountInt skipTierPrice;

    template <class V>
    void Fields(V& v) {
        v("skipTierPrice", skipTierPrice);
    }
    template <class V>
    void JsonMembers(V& v) {
        v("skipTierPrice", skipTierPrice);
    }
};

} // namespace quarnis
