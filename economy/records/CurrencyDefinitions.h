#pragma once
// The translator of currency definitions, registered in the global data registry. A placeholder for an
// unknown save id is a new int currency without skin, invalidated with the id.

#include "economy/records/ABaseCurrencyDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDefinitions : public ADefinitionsTranslator<ABaseCurrencyDefinition> {
public:
    static constexpr const char* kPlaceholderType = "Vanto.Currencies.CurrencyDefinitionInt";

    std::shared_ptr<ABaseCurrencyDefinition> CreateInvalidatedDefinition(const std::string& saveID) override {
        // The whole-number currency of the economy, found in the catalogue: the records do not build on it.
        auto placeholder =
            std::dynamic_pointer_cast<ABaseCurrencyDefinition>(engine::Asset::CreateInstance(kPlaceholderType));
        if (placeholder) placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
