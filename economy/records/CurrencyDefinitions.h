#pragma once
// The translator of currency definitions, registered in the global data registry. A placeholder for an
// unknown save id is a new int currency without skin, invalidated with the id.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyDefinitionInt.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDefinitions : public ADefinitionsTranslator<ABaseCurrencyDefinition> {
public:
    std::shared_ptr<ABaseCurrencyDefinition> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<CurrencyDefinitionInt> placeholder = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
