#pragma once
// The relay of a currency's pocket in a given wallet.

#include "economy/ui/AWalletChunksWrapper.h"

#include <memory>

namespace quarnis {

class Wallet;

class WalletChunksWrapper : public AWalletChunksWrapper {
public:
    Wallet* GetWallet() const { return _wallet; }
    // Follows the wallet's pocket of the current currency (none without a wallet).
    void SetWallet(Wallet* wallet);
    void SetWalletAndCurrency(Wallet* wallet, std::shared_ptr<ABaseCurrencyDefinition> currency);

private:
    Wallet* _wallet = nullptr;
};

} // namespace quarnis
