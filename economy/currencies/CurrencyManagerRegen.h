#pragma once
// The regenerating currency service: a currency service that asks every registered regenerating pocket
// to regenerate every 0.2 s of scaled game time, in registration order, for as long as it exists; at
// time scale 0 it waits. The loop starts once the loading step has run.
//
// It holds the pockets weakly: a pocket whose wallet let it go (disposed or freed) leaves the list at the
// next check and is never asked again. Pockets registered during a check are first asked at the next.

#include "economy/currencies/CurrencyManager.h"
#include "economy/currencies/ICurrencyPocketRegen.h"

#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace quarnis {

class CurrencyManagerRegen : public CurrencyManager {
public:
    // No duplicate check.
    virtual void RegisterCurrency(std::shared_ptr<ICurrencyPocketRegen> pocket);
    // One check: every live registered pocket in registration order.
    void RegenerateCurrencies();
    // The live pockets in the list (those not yet dropped).
    std::size_t RegisteredCurrencyCount() const;

    template <class V>
    void Fields(V& v) {
        CurrencyManager::Fields(v);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    virtual engine::Routine RegenerateCurrenciesRoutine();

private:
    std::optional<std::vector<std::weak_ptr<ICurrencyPocketRegen>>> _regeneratingCurrencies;
    engine::Seconds _regenCheckInterval{0.2f};
};

} // namespace quarnis
