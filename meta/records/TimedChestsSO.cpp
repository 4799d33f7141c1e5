/*
 * Keeps one chest record per slot id and marks the save dirty after each change made here.
 */
#include "meta/records/TimedChestsSO.h"

namespace quarnis {

const TimedChestReward* TimedChestsSO::GetChestsOfferConfig(const std::string& chestId) const {
    const auto found = _timedChestsConfig.find(chestId);
    // Points into the map, so it must not be used after the slot is unregistered or the data
    // wiped.
    return found != _timedChestsConfig.end() ? &found->second : nullptr;
}

void TimedChestsSO::RegisterChestOffer(const std::string& chestId, const std::string& offerID) {
    _timedChestsConfig.insert_or_assign(chestId, TimedChestReward(offerID));
    // Counts replacements too, so the total can exceed the number of filled slots.
    ++_numTimedChestsDropped;
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void TimedChestsSO::UnRegisterChestOffer(const std::string& chestId) {
    _timedChestsConfig.erase(chestId);
    SetDirty(DirtyFlag::OnEndOfFrame);
}

void TimedChestsSO::WipeData() {
    _timedChestsConfig.clear();
    SetDirty(DirtyFlag::OnEndOfFrame);
}

} // namespace quarnis
