// The multi-currency fly-in's components registered with the catalogue.
#include "economy/ui/GlobalMultiCurrencyChunksManager.h"

#include "economy/ui/MultiCurrencyChunksManager.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// Registered here, not with the records the earlier subsystems read: the fly-in is a view.
ENGINE_REGISTER_TYPE(MultiCurrencyChunksManager, "Vanto.Currencies.MultiCurrencyChunksManager", "Vanto",
                     AViewBehaviour);
ENGINE_REGISTER_TYPE(GlobalMultiCurrencyChunksManager, "Vanto.Currencies.GlobalMultiCurrencyChunksManager", "Vanto",
                     MultiCurrencyChunksManager);
ENGINE_REGISTER_TYPE(GlobalChunksManager, "Quarnis.GlobalChunksManager", "Quarnis", GlobalMultiCurrencyChunksManager);

} // namespace quarnis
