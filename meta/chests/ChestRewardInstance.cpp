/*
 * The constructor takes no claimed flag, so the copy gets it in a separate step.
 */
#include "meta/chests/ChestRewardInstance.h"

namespace quarnis {

std::shared_ptr<IRewardInstance> ChestRewardInstance::GetCopy(bool deepCopy) const {
    auto copy = std::make_shared<ChestRewardInstance>(_chestDefinition, GetFlattenCopy(deepCopy));
    copy->SetIsClaimed(IsClaimed());
    return copy;
}

} // namespace quarnis
