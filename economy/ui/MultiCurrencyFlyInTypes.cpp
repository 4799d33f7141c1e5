// The multi-currency fly-in's components registered with the catalogue.
#include "economy/ui/GlobalMultiCurrencyChunksManager.h"

#include "economy/records/MultiCurrencyChunksManager.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalMultiCurrencyChunksManager, "Vanto.Currencies.GlobalMultiCurrencyChunksManager", "Vanto",
                     MultiCurrencyChunksManager);
ENGINE_REGISTER_TYPE(GlobalChunksManager, "Quarnis.GlobalChunksManager", "Quarnis", GlobalMultiCurrencyChunksManager);

} // namespace quarnis
