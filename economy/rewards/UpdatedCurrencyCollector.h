#pragma once
// The currency display handles a claimer raises between creation and Dispose, in the order raised.

#include "economy/rewards/DisplayValueCollectorOf.h"
#include "economy/rewards/IClaimCurrencyRewardUpdateValue.h"

#include "economy/records/IUpdateCurrencyDisplayValue.h"

#include <memory>

namespace quarnis {

class UpdatedCurrencyCollector {
public:
    using CurrencyList = DisplayValueCollectorOf<IUpdateCurrencyDisplayValue>::HandleList;

    explicit UpdatedCurrencyCollector(IClaimCurrencyRewardUpdateValue& claimer)
        : _collector(claimer.OnSilentClaimEvent()) {}

    // None once disposed; a list taken before stays valid.
    const std::shared_ptr<CurrencyList>& UpdatedCurrencies() const { return _collector.Handles(); }
    void Dispose() { _collector.Dispose(); }

private:
    DisplayValueCollectorOf<IUpdateCurrencyDisplayValue> _collector;
};

} // namespace quarnis
