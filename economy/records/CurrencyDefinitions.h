#pragma once
// The translator of currency definitions, registered in the global data registry. A placeholder for an
// unknown save id is a new int currency without skin, invalidated with the id.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyDefinitionInt.h"

#include "persistence/definitions/ADefinitionsTranslator.h"
#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class CurrencyDefinitions : public ADefinitionsTranslator<ABaseCurrencyDefinition> {
protected:
    std::shared_ptr<ABaseCurrencyDefinition> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<CurrencyDefinitionInt> placeholder = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

// None while no currency translator is registered.
inline std::shared_ptr<ABaseCurrencyDefinition> ABaseCurrencyDefinition::FromSaveID(const std::string& saveID) {
    std::shared_ptr<CurrencyDefinitions> translator = GlobalData::Get<CurrencyDefinitions>();
    return translator ? translator->GetDefinition(saveID) : nullptr;
}

template <class T>
std::shared_ptr<T> ABaseCurrencyDefinition::FromSaveIDAs(const std::string& saveID) {
    return std::dynamic_pointer_cast<T>(FromSaveID(saveID));
}

} // namespace quarnis
