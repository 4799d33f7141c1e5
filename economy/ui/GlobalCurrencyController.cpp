/*
 * Looks the pocket up through the currency service on each link instead of keeping a pointer to
 * the service, so a service that appears late is picked up.
 */
#include "economy/ui/GlobalCurrencyController.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

namespace quarnis {

ACurrencyPocket* GlobalCurrencyController::GlobalPocket() const {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (!CurrencyDefinition() || !currencies || !currencies->GetGlobalWallet()) return nullptr;
    return currencies->GetCurrencyPocket(CurrencyDefinition());
}

void GlobalCurrencyController::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    // The callbacks come off while the old currency is still stored and go back on once the new
    // one is, so none stays behind for the old one.
    UnregisterCallbacks();
    ACurrencyController::SetCurrencyDefinition(std::move(currency));
    TryRegisterCallbacks();
    LinkCurrencyPocket(GlobalPocket());
}

void GlobalCurrencyController::OnShow() {
    if (CurrencyDefinition()) LinkCurrencyPocket(GlobalPocket());
    ACurrencyController::OnShow();
}

void GlobalCurrencyController::OnHide() {
    ACurrencyController::OnHide();
    LinkCurrencyPocket(nullptr);
}

} // namespace quarnis
