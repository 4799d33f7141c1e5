/*
 * Gives a new roll of its chest on each request, or logs an error and returns null without one.
 */
#include "meta/chests/ChestRewardDefinition.h"

#include "engine/core/Log.h"

namespace quarnis {

std::shared_ptr<IRewardInstance> ChestRewardDefinition::GetSingleRewardInstance() {
    if (!_chestDefinition) {
        engine::Log::Error("[ChestRewardDefinition] A chest reward without a chest gives nothing");
        return nullptr;
    }
    return _chestDefinition->GetChestRewardInstance();
}

} // namespace quarnis
