#pragma once
// Follows the pocket of its currency in a given wallet. Changing the currency alone keeps the pocket
// of the earlier currency until the wallet is set again.

#include "economy/currencies/Wallet.h"

#include "economy/ui/ACurrencyController.h"

#include <memory>

namespace quarnis {

class CurrencyController : public ACurrencyController {
public:
    Wallet* GetWallet() const { return _wallet; }
    // Links the wallet's pocket of the controller's currency (none without a wallet).
    void SetWallet(Wallet* wallet);
    void SetWalletAndCurrency(Wallet* wallet, std::shared_ptr<ABaseCurrencyDefinition> currency);
    void SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) override;

    template <class V>
    void Fields(V& v) {
        ACurrencyController::Fields(v);
    }

private:
    // Owned by whoever made it (the currency service, a test); the controller does not outlive it.
    Wallet* _wallet = nullptr;
};

} // namespace quarnis
