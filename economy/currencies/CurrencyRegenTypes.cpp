// The catalogue and save-data registrations of the regenerating currency classes.
#include "economy/currencies/ACurrencyPocketSO.h"
#include "economy/currencies/CurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyDefinitionRegenIntOverridable.h"
#include "economy/currencies/CurrencyPocketIntSO.h"
#include "economy/currencies/CurrencyPocketRegenIntSO.h"
#include "economy/currencies/ICurrencyPocketSO.h"
#include "economy/currencies/RegeneratingCurrencyConfig.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The last argument names the base class, so this definition is registered as a kind of
// CurrencyDefinitionInt, and the overridable one below as a kind of this one.
ENGINE_REGISTER_TYPE(CurrencyDefinitionRegenInt, "Vanto.Currencies.CurrencyDefinitionRegenInt", "Vanto",
                     CurrencyDefinitionInt);
ENGINE_REGISTER_TYPE(CurrencyDefinitionRegenIntOverridable, "Quarnis.CurrencyDefinitionRegenIntOverridable", "Quarnis",
                     CurrencyDefinitionRegenInt);
ENGINE_REGISTER_TYPE(RegeneratingCurrencyConfig, "Quarnis.RegeneratingCurrencyConfig", "Quarnis");
// The bases run from the int pocket up to the interface. Saves that carry "_CRInt" depend on this
// key: an entry whose type the binder cannot build is not loaded, and CurrencyStore only carries
// it along in the file.
PLATFORM_REGISTER_JSON_TYPE(CurrencyPocketRegenIntSO, "Vanto.Currencies.CurrencyPocketRegenIntSO", "Vanto",
                            CurrencyPocketIntSO, ACurrencyPocketSO, ICurrencyPocketSO)
    .Attribute(Vanto::Serialization::JsonTypeNameAttribute::Key, "_CRInt");

} // namespace quarnis
