#pragma once
// A small world for currency tests: an int "Gold" and "Diamond", a double "Essence", all listed in a
// currency translator registered with the global data registry.

#include "economy/currencies/CurrencyDefinitionDouble.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/CurrencyDefinitions.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"

#include <memory>
#include <string>

namespace quarnis::test {

template <class TDefinition>
std::shared_ptr<TDefinition> NewCurrency(const std::string& id) {
    auto currency = engine::Asset::CreateInstance<TDefinition>();
    currency->SetUniqueID(id);
    return currency;
}

class CurrencyWorld : public engine::test::EngineTest {
protected:
    CurrencyWorld() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/economy");
        translator->Definitions() = {gold, diamond, essence};
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<CurrencyDefinitions>(translator);
    }

    std::shared_ptr<CurrencyDefinitions> translator = engine::Asset::CreateInstance<CurrencyDefinitions>();
    std::shared_ptr<CurrencyDefinitionInt> gold = NewCurrency<CurrencyDefinitionInt>("Gold");
    std::shared_ptr<CurrencyDefinitionInt> diamond = NewCurrency<CurrencyDefinitionInt>("Diamond");
    std::shared_ptr<CurrencyDefinitionDouble> essence = NewCurrency<CurrencyDefinitionDouble>("Essence");
};

} // namespace quarnis::test
