/*
 * Keeps a fly-in linked to its currency's pocket in the global wallet, relinking on show and on a
 * change of currency. GlobalPocket gives null while the currency, the service or the wallet is
 * missing.
 */
#include "economy/ui/GlobalCurrencyChunksManager.h"

#include "economy/currencies/ICurrencyManager.h"

#include "core/services/Services.h"

#include <utility>

namespace quarnis {

ACurrencyPocket* GlobalCurrencyChunksManager::GlobalPocket() const {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (!CurrencyDefinition() || currencies == nullptr || currencies->GetGlobalWallet() == nullptr) return nullptr;
    return currencies->GetCurrencyPocket(CurrencyDefinition());
}

void GlobalCurrencyChunksManager::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    AWalletChunksManager::SetCurrencyDefinition(std::move(currency));
    // Linked after the base call, because GlobalPocket looks the pocket up by the stored currency.
    LinkCurrencyPocket(GlobalPocket());
}

void GlobalCurrencyChunksManager::OnShow() {
    if (CurrencyDefinition()) LinkCurrencyPocket(GlobalPocket());
    AWalletChunksManager::OnShow();
}

void GlobalCurrencyChunksManager::OnHide() {
    AWalletChunksManager::OnHide();
    LinkCurrencyPocket(nullptr);
}

} // namespace quarnis
