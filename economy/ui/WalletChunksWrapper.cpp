/*
 * Links the relay to the pocket that a wallet holds for the current currency.
 */
#include "economy/ui/WalletChunksWrapper.h"

#include "economy/currencies/Wallet.h"

#include <utility>

namespace quarnis {

void WalletChunksWrapper::SetWallet(Wallet* wallet) {
    // A missing wallet or currency links null, which replaces the earlier pocket.
    LinkCurrencyPocket(wallet != nullptr && CurrencyDefinition() ? wallet->GetCurrencyPocket(CurrencyDefinition())
                                                                 : nullptr);
    _wallet = wallet;
}

void WalletChunksWrapper::SetWalletAndCurrency(Wallet* wallet, std::shared_ptr<ABaseCurrencyDefinition> currency) {
    // Must precede SetWallet, whose lookup uses the currency set here.
    SetCurrencyDefinition(std::move(currency));
    SetWallet(wallet);
}

} // namespace quarnis
