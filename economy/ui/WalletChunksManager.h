#pragma once
// The single-currency fly-in of a currency's pocket in a given wallet.

#include "economy/ui/AWalletChunksManager.h"

#include <memory>

namespace quarnis {

class Wallet;

class WalletChunksManager : public AWalletChunksManager {
public:
    Wallet* GetWallet() const { return _wallet; }
    // Follows the wallet's pocket of the current currency (none without a wallet).
    void SetWallet(Wallet* wallet);
    void SetWalletAndCurrency(Wallet* wallet, std::shared_ptr<ABaseCurrencyDefinition> currency);

private:
    Wallet* _wallet = nullptr;
};

} // namespace quarnis
