// The catalogue and save-data registrations of the currency classes.
#include "economy/currencies/ACurrencyPocketSO.h"
#include "economy/currencies/CurrencyDefinitionDouble.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencyPocketDoubleSO.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/currencies/ICurrencyPocketSO.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ACurrencyDefinition.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Marked abstract: this entry is the base that CurrencyDefinitionDouble names in its own
// registration, not a type to build.
ENGINE_REGISTER_TYPE(ACurrencyDefinition<double>, "Vanto.Currencies.ACurrencyDefinitionDouble", "Vanto",
                     ABaseCurrencyDefinition)
    .Abstract();
ENGINE_REGISTER_TYPE(CurrencyDefinitionDouble, "Vanto.Currencies.CurrencyDefinitionDouble", "Vanto",
                     ACurrencyDefinition<double>);
ENGINE_REGISTER_TYPE(CurrencyDefinitionInt, "Vanto.Currencies.CurrencyDefinitionInt", "Vanto",
                     ACurrencyDefinition<int>);
// The interface and the shared pocket class take the plain macro; the two pocket classes after
// them, which name both as bases, take the JSON one.
PLATFORM_REGISTER_TYPE(ICurrencyPocketSO, "Vanto.Currencies.ICurrencyPocketSO", "Vanto");
PLATFORM_REGISTER_TYPE(ACurrencyPocketSO, "Vanto.Currencies.ACurrencyPocketSO", "Vanto", ICurrencyPocketSO);
// A second, shorter name goes on the entry under the JsonTypeNameAttribute key, beside the full
// type name. It must differ from the "_CDbl" of the double pocket, or the attribute could no
// longer tell the two kinds apart.
PLATFORM_REGISTER_JSON_TYPE(CurrencyPocketIntSO, "Vanto.Currencies.CurrencyPocketIntSO", "Vanto", ACurrencyPocketSO,
                            ICurrencyPocketSO)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "_CInt");
PLATFORM_REGISTER_JSON_TYPE(CurrencyPocketDoubleSO, "Vanto.Currencies.CurrencyPocketDoubleSO", "Vanto",
                            ACurrencyPocketSO, ICurrencyPocketSO)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "_CDbl");

} // namespace quarnis
