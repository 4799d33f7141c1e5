// The catalogue registrations of the game's currency classes.
#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/currencies/BackendCurrencyDefinitionRegenInt.h"
#include "economy/currencies/CurrencyDefinitionRegenIntOverridable.h"
#include "economy/currencies/CurrencyVisualIds.h"
#include "economy/currencies/IBackendSyncCurrency.h"
#include "economy/currencies/ShopBundleDefinitions.h"
#include "economy/currencies/ShopData.h"

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// QuarnisCurrencyManager recognises synced currencies with a dynamic_cast to this interface, which
// rests on the C++ base class and not on this entry.
PLATFORM_REGISTER_TYPE(IBackendSyncCurrency, "Quarnis.IBackendSyncCurrency", "Quarnis");
// Both bases are listed, the currency class first and then the backend interface; the regenerating
// variant below follows the same pattern.
ENGINE_REGISTER_TYPE(BackendCurrencyDefinitionInt, "Quarnis.BackendCurrencyDefinitionInt", "Quarnis",
                     CurrencyDefinitionInt, IBackendSyncCurrency);
ENGINE_REGISTER_TYPE(BackendCurrencyDefinitionRegenInt, "Quarnis.BackendCurrencyDefinitionRegenInt", "Quarnis",
                     CurrencyDefinitionRegenIntOverridable, IBackendSyncCurrency);
ENGINE_REGISTER_TYPE(CurrencyVisualIds, "Quarnis.CurrencyVisualIds", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ShopBundleDefinitions, "Quarnis.ShopBundleDefinitions", "Quarnis", engine::Asset);
// Registered without a base, unlike ShopBundleDefinitions, which is an asset: GetBundleInfo of
// QuarnisCurrencyManager looks these up through that asset by id.
ENGINE_REGISTER_TYPE(ShopData, "Quarnis.ShopData", "Quarnis");

} // namespace quarnis
