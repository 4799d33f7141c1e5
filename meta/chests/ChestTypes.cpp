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

#include "core/data/JsonTypeNameAttribute.h"
#include "core/platform/EnhancedAsset.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"

#include <string_view>

namespace quarnis {

namespace {
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

ENGINE_REGISTER_TYPE(ChestVisualDefinition, "Quarnis.ChestVisualDefinition", "Quarnis", EnhancedAsset);
ENGINE_REGISTER_TYPE(AChest, "Quarnis.AChest", "Quarnis", ASavedDefinition, IRemoteConfigUpdatable).Abstract();
ENGINE_REGISTER_TYPE(Chest, "Quarnis.Chest", "Quarnis", AChest);
ENGINE_REGISTER_TYPE(ChestDefinitions, "Quarnis.ChestDefinitions", "Quarnis", engine::Asset);
// Reward definitions: remote reward tables may name them; saved reward trees may hold the instances.
ENGINE_REGISTER_TYPE(ChestRewardDefinition, "Quarnis.ChestRewardDefinition", "Quarnis", ARandomAmountRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<ChestRewardDefinition>::Table);
ENGINE_REGISTER_TYPE(RandomDistributedCurrencyIntRewardDefinition,
                     "Quarnis.RandomDistributedCurrencyIntRewardDefinition", "Quarnis", ARewardDefinition);
PLATFORM_REGISTER_TYPE(ChestRewardInstance, "Quarnis.ChestRewardInstance", "Quarnis", MultiRewardInstance)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<ChestRewardInstance>::Table)
    // Its own name: it would be written under its base's short name and read back as a bare multi reward.
    .Attribute(kJsonTypeName, "Quarnis.ChestRewardInstance");

} // namespace quarnis
