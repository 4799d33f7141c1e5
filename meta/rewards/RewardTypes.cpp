// The reward reveal's types that designer data names, for those without a source file of their own.

#include "meta/rewards/MultiReward.h"
#include "meta/rewards/RewardAnimCancel.h"
#include "meta/rewards/SpriteDefinitions.h"
#include "meta/rewards/SpriteHolder.h"

#include "persistence/definitions/ASavedDefinition.h"

#include "engine/assets/Asset.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/render/StateMachineBehaviour.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MultiReward, "Quarnis.MultiReward", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(RewardAnimCancel, "Quarnis.RewardAnimCancel", "Quarnis", engine::StateMachineBehaviour);
ENGINE_REGISTER_TYPE(SpriteHolder, "Quarnis.SpriteHolder", "Quarnis", ASavedDefinition);
ENGINE_REGISTER_TYPE(SpriteDefinitions, "Quarnis.SpriteDefinitions", "Quarnis", engine::Asset);

} // namespace quarnis
