// The single-currency fly-in's components and the chunk registered with the catalogue.
#include "economy/ui/AWalletChunksManager.h"
#include "economy/ui/AWalletChunksWrapper.h"
#include "economy/ui/CurrencyChunksManager.h"
#include "economy/ui/GlobalCurrencyChunksManager.h"
#include "economy/ui/WalletChunksManager.h"
#include "economy/ui/WalletChunksWrapper.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

// The last argument names the parent type, so the entries form a chain: WalletChunksManager,
// AWalletChunksManager, CurrencyChunksManager, AViewBehaviour. It should change together with the
// C++ base class.
ENGINE_REGISTER_TYPE(CurrencyChunksManager, "Vanto.Currencies.CurrencyChunksManager", "Vanto", AViewBehaviour);
// Marked abstract because it serves as the parent of the global and the wallet manager registered
// below.
ENGINE_REGISTER_TYPE(AWalletChunksManager, "Vanto.Currencies.AWalletChunksManager", "Vanto", CurrencyChunksManager)
    .Abstract();
ENGINE_REGISTER_TYPE(GlobalCurrencyChunksManager, "Vanto.Currencies.GlobalCurrencyChunksManager", "Vanto",
                     AWalletChunksManager);
ENGINE_REGISTER_TYPE(WalletChunksManager, "Vanto.Currencies.WalletChunksManager", "Vanto", AWalletChunksManager);
// The wrappers form a branch of their own directly under AViewBehaviour, so they do not count as
// chunks managers.
ENGINE_REGISTER_TYPE(AWalletChunksWrapper, "Vanto.Currencies.AWalletChunksWrapper", "Vanto", AViewBehaviour).Abstract();
ENGINE_REGISTER_TYPE(WalletChunksWrapper, "Vanto.Currencies.WalletChunksWrapper", "Vanto", AWalletChunksWrapper);

} // namespace quarnis
