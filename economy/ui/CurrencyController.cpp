/*
 * Ties a wallet's pocket to the controller's current currency.
 */
#include "economy/ui/CurrencyController.h"

namespace quarnis {

void CurrencyController::SetWallet(Wallet* wallet) {
    LinkCurrencyPocket(wallet ? wallet->GetCurrencyPocket(CurrencyDefinition()) : nullptr);
    _wallet = wallet;
}

void CurrencyController::SetWalletAndCurrency(Wallet* wallet, std::shared_ptr<ABaseCurrencyDefinition> currency) {
    // The currency is stored first because SetWallet looks up the pocket by CurrencyDefinition();
    // the other order would link the earlier currency's pocket.
    StoreCurrencyDefinition(std::move(currency));
    SetWallet(wallet);
}

void CurrencyController::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    UnregisterCallbacks();
    ACurrencyController::SetCurrencyDefinition(std::move(currency));
    TryRegisterCallbacks();
    if (IsVisible()) UpdateValue();
}

} // namespace quarnis
