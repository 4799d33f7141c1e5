/*
 * Resolves a save id through the CurrencyDefinitions found in GlobalData, fetched anew on each
 * call and not cached.
 */
#include "economy/records/ABaseCurrencyDefinition.h"

#include "economy/records/CurrencyDefinitions.h"

#include "persistence/globaldata/GlobalData.h"

namespace quarnis {

std::shared_ptr<ABaseCurrencyDefinition> ABaseCurrencyDefinition::FromSaveID(const std::string& saveID) {
    std::shared_ptr<CurrencyDefinitions> translator = GlobalData::Get<CurrencyDefinitions>();
    return translator ? translator->GetDefinition(saveID) : nullptr;
}

} // namespace quarnis
