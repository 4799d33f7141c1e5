// The reward types registered with the catalogue, so that saves and remote text can hold them. The
// definition classes derive from IRewardDefinition, which is what remote text may name where a reward
// definition is read; the instances do not.

#include "economy/rewards/ABaseRandomAmountRewardDefinition.h"
#include "economy/rewards/ARandomAmountRewardDefinition.h"
#include "economy/rewards/ARandomRewardDefinition.h"
#include "economy/rewards/ARewardDefinition.h"
#include "economy/rewards/EmptyRewardInstance.h"
#include "economy/rewards/IRandomRewardDefinition.h"
#include "economy/rewards/IRewardComparable.h"
#include "economy/rewards/IRewardFilter.h"
#include "economy/rewards/MultiRewardDefinition.h"
#include "economy/rewards/MultiRewardFilter.h"
#include "economy/rewards/RewardFilterDefinition.h"
#include "economy/rewards/RewardFilterDefinitionHolder.h"

#include "economy/records/ARewardInstance.h"
#include "economy/records/IRewardDefinition.h"
#include "economy/records/IRewardInstance.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeRegistration.h"
#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

namespace {
constexpr std::string_view kJsonTypeName = Vanto::Serialization::JsonTypeNameAttribute::Key;
} // namespace

ENGINE_REGISTER_TYPE(IRewardDefinition, "Vanto.Rewards.IRewardDefinition", "Vanto");
ENGINE_REGISTER_TYPE(ARewardDefinition, "Vanto.Rewards.ARewardDefinition", "Vanto", IRewardDefinition);
ENGINE_REGISTER_TYPE(ARandomRewardDefinition, "Vanto.Rewards.ARandomRewardDefinition", "Vanto", ARewardDefinition,
                     IRandomRewardDefinition);
ENGINE_REGISTER_TYPE(ABaseRandomAmountRewardDefinition, "Vanto.Rewards.ABaseRandomAmountRewardDefinition", "Vanto",
                     ARandomRewardDefinition);
ENGINE_REGISTER_TYPE(ARandomAmountRewardDefinition, "Vanto.Rewards.ARandomAmountRewardDefinition", "Vanto",
                     ABaseRandomAmountRewardDefinition);
// Designer data and JSON alike; JSON reads it without a list unless the text has one.
ENGINE_REGISTER_TYPE(MultiRewardDefinition, "Vanto.Rewards.MultiRewardDefinition", "Vanto",
                     ARandomAmountRewardDefinition)
    .Extension(typeid(base::json::JsonTypeHooks), &MultiRewardDefinition::JsonHooks::Table)
    .Attribute(kJsonTypeName, "MultiRewDef");

PLATFORM_REGISTER_TYPE(ARewardInstance, "Vanto.Rewards.ARewardInstance", "Vanto", IRewardInstance);
PLATFORM_REGISTER_JSON_TYPE(EmptyRewardInstance, "Vanto.Rewards.EmptyRewardInstance", "Vanto", ARewardInstance,
                            IRewardComparable)
    .Attribute(kJsonTypeName, "EmptyRew");

ENGINE_REGISTER_TYPE(IRewardFilter, "Vanto.Rewards.IRewardFilter", "Vanto");
ENGINE_REGISTER_TYPE(MultiRewardFilter, "Vanto.Rewards.MultiRewardFilter", "Vanto", IRewardFilter);
ENGINE_REGISTER_TYPE(RewardFilterDefinition, "Vanto.Rewards.RewardFilterDefinition", "Vanto", engine::Asset,
                     IRewardFilter);
ENGINE_REGISTER_TYPE(RewardFilterDefinitionHolder, "Vanto.Rewards.RewardFilterDefinitionHolder", "Vanto",
                     IRewardFilter);

} // namespace quarnis
