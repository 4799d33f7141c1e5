/*
 * Turns the kept JSON text of the offline reward into an object on first request and caches it.
 * Setting a reward refreshes text and cache together, so both describe the same reward.
 */
#include "meta/records/TimeRewardSO.h"

#include "persistence/storage/AJsonFileStorage.h"

#include "engine/core/Log.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace quarnis {

const std::shared_ptr<MultiRewardInstance>& TimeRewardSO::CurrentOfflineReward() {
    if (_reward) return _reward;
    try {
        auto reward = std::make_shared<MultiRewardInstance>();
        AJsonFileStorage::GlobalJsonSerializer().Populate(_currentOfflineReward.Json, *reward);
        // Ensures there is a list before the loop below dereferences it.
        if (!reward->Rewards()) reward = std::make_shared<MultiRewardInstance>();
        for (const auto& child : *reward->Rewards())
            if (!child) throw std::runtime_error("a part of it names no known reward");
        _reward = std::move(reward);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("[TimeRewardSO] The saved offline reward could not be read and starts "
                                         "empty: ") +
                             error.what());
        // Only the cache becomes empty; the kept text stays until a reward is set.
        _reward = std::make_shared<MultiRewardInstance>();
    }
    return _reward;
}

void TimeRewardSO::SetCurrentOfflineReward(std::shared_ptr<MultiRewardInstance> value) {
    if (!value) value = std::make_shared<MultiRewardInstance>();
    // Must run before the move below, which empties value.
    _currentOfflineReward.Json = AJsonFileStorage::GlobalJsonSerializer().Serialize(*value);
    _reward = std::move(value);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
