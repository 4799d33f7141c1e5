// The item reward types registered with the catalogue. The definition derives from IRewardDefinition, so
// remote reward tables may name it; run snapshots save the instances of item leaves.

#include "equipment/items/ItemRewardDefinition.h"
#include "equipment/items/ItemRewardDefinitionDisplay.h"
#include "equipment/items/ItemRewardInstance.h"

#include "economy/rewards/ARandomAmountRewardDefinition.h"
#include "economy/rewards/IRewardComparable.h"

#include "economy/ui/RandomAmountRewardDefinitionDisplay.h"

#include "economy/records/ARewardInstance.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

namespace {
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

ENGINE_REGISTER_TYPE(ItemRewardDefinition, "Quarnis.ItemRewardDefinition", "Quarnis", ARandomAmountRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &base::json::JsonTypeHooksFor<ItemRewardDefinition>::Table)
    .Attribute(kJsonTypeName, "ItemRewDef");

PLATFORM_REGISTER_TYPE(ItemRewardInstance, "Quarnis.ItemRewardInstance", "Quarnis", ARewardInstance, IRewardComparable)
    .Extension(typeid(base::json::JsonTypeHooks), &ItemRewardInstance::JsonHooks)
    .Attribute(kJsonTypeName, "ItemRew");

ENGINE_REGISTER_TYPE(ItemRewardDefinitionDisplay, "Quarnis.ItemRewardDefinitionDisplay", "Quarnis",
                     RandomAmountRewardDefinitionDisplay);

} // namespace quarnis
