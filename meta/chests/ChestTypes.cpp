// The chest types that designer data names.

#include "meta/chests/AChest.h"
#include "meta/chests/Chest.h"
#include "meta/chests/ChestDefinitions.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/ChestVisualDefinition.h"
#include "meta/chests/RandomDistributedCurrencyIntRewardDefinition.h"

#include "economy/rewards/ARandomAmountRewardDefinition.h"
#include "economy/rewards/ARewardDefinition.h"

#include "economy/records/MultiRewardInstance.h"
#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/remote/IRemoteConfigUpdatable.h"

#include "core/platform/EnhancedAsset.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestVisualDefinition, "Quarnis.ChestVisualDefinition", "Quarnis", EnhancedAsset);
ENGINE_REGISTER_TYPE(AChest, "Quarnis.AChest", "Quarnis", ASavedDefinition, IRemoteConfigUpdatable).Abstract();
ENGINE_REGISTER_TYPE(Chest, "Quarnis.Chest", "Quarnis", AChest);
ENGINE_REGISTER_TYPE(ChestDefinitions, "Quarnis.ChestDefinitions", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(ChestRewardDefinition, "Quarnis.ChestRewardDefinition", "Quarnis", ARandomAmountRewardDefinition);
ENGINE_REGISTER_TYPE(RandomDistributedCurrencyIntRewardDefinition,
                     "Quarnis.RandomDistributedCurrencyIntRewardDefinition", "Quarnis", ARewardDefinition);
PLATFORM_REGISTER_TYPE(ChestRewardInstance, "Quarnis.ChestRewardInstance", "Quarnis", MultiRewardInstance);

} // namespace quarnis
