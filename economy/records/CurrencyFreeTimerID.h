#pragma once
// Ties a timer to a currency's slot on the HUD bar, whose badge follows that timer.

#include "economy/records/ABaseCurrencyDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

struct CurrencyFreeTimerID {
    std::shared_ptr<ABaseCurrencyDefinition> CurrencyDefinition;
    std::string TimerID;

    template <class V>
    void Fields(V& v) {
        v("CurrencyDefinition", CurrencyDefinition);
        v("TimerID", TimerID);
    }
};

} // namespace quarnis
