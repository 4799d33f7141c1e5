/*
 * Looks up the pocket of the current currency in a wallet and links the fly-in to it.
 */
#include "economy/ui/WalletChunksManager.h"

#include "economy/currencies/Wallet.h"

#include <utility>

namespace quarnis {

void WalletChunksManager::SetWallet(Wallet* wallet) {
    LinkCurrencyPocket(wallet != nullptr && CurrencyDefinition() ? wallet->GetCurrencyPocket(CurrencyDefinition())
                                                                 : nullptr);
    _wallet = wallet;
}

void WalletChunksManager::SetWalletAndCurrency(Wallet* wallet, std::shared_ptr<ABaseCurrencyDefinition> currency) {
    // The currency goes first because SetWallet reads it for the lookup; the other order would
    // link the former currency's pocket.
    SetCurrencyDefinition(std::move(currency));
    SetWallet(wallet);
}

} // namespace quarnis
