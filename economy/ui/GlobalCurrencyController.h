#pragma once
// Follows the pocket of its currency in the currency service's global wallet: linked at show, dropped
// at hide. Before the service (or its global wallet) exists it links nothing and leaves its display;
// it links at its next show or currency change once the service is there.

#include "economy/ui/ACurrencyController.h"

#include <memory>

namespace quarnis {

class GlobalCurrencyController : public ACurrencyController {
public:
    void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) override;

    template <class V>
    void Fields(V& v) {
        ACurrencyController::Fields(v);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    // None without a currency, a service or its global wallet.
    ACurrencyPocket* GlobalPocket() const;
};

} // namespace quarnis
