/*
 * Credits landing chunks to the displayed values of the currency service, through a pointer
 * fetched in Awake; without a service a landed chunk changes nothing here.
 */
#include "economy/ui/GlobalMultiCurrencyChunksManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ACurrencyDefinition.h"

#include "core/services/Services.h"

#include "engine/assets/InvalidCastException.h"

namespace quarnis {

// Before the base links the view, which may show it at once.
void GlobalMultiCurrencyChunksManager::Awake() {
    _currencyManager = Service<ICurrencyManager>();
    MultiCurrencyChunksManager::Awake();
}

void GlobalMultiCurrencyChunksManager::UpdateCurrency(int chunkSize,
                                                      const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    // A null currency passes this check and goes on to the service; a non-null one of another
    // number type throws, even when there is no service.
    if (currency && !std::dynamic_pointer_cast<ACurrencyDefinition<int>>(currency))
        throw engine::InvalidCastException("Specified cast is not valid.");
    if (_currencyManager != nullptr) _currencyManager->AddToCurrencyDisplayValue<int>(currency, chunkSize);
}

void GlobalMultiCurrencyChunksManager::UpdateItems(int, const std::shared_ptr<engine::Sprite>&) {}

} // namespace quarnis
