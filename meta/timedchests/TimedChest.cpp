/*
 * Opens a timed chest by rolling a reward from its tier table, and lets a remote value replace
 * that table. Both methods work on ChestDropDefinition, so a replaced table counts from the next
 * opening on.
 */
#include "meta/timedchests/TimedChest.h"

#include "economy/records/IRewardDefinition.h"

#include "persistence/storage/TypeAllowList.h"

#include "engine/core/Log.h"

#include <string>

namespace quarnis {

namespace {
constexpr const char* kLog = "[TimedChest] ";
} // namespace

std::shared_ptr<ChestRewardInstance> TimedChest::GetChestRewardInstance() {
    // shared_from_this needs the chest to be owned by a shared_ptr already, so a chest on the
    // stack cannot be opened.
    auto self = std::static_pointer_cast<AChest>(shared_from_this());
    // The empty id is looked up here, not the player's tier.
    const std::shared_ptr<IRewardDefinition> reward =
        ChestDropDefinition ? ChestDropDefinition->GetRewardDefinition(std::string()) : nullptr;
    if (!reward) {
        engine::Log::Warning(std::string(kLog) + Name() + " has no reward for the empty tier id: it opens empty", this);
        return std::make_shared<ChestRewardInstance>(std::move(self), std::shared_ptr<IRewardInstance>());
    }
    return std::make_shared<ChestRewardInstance>(std::move(self), reward->CreateReward(false));
}

void TimedChest::RemoteUpdate() {
    UpdateDropFromRemote(*this, &TimedChest::ChestDropDefinition, RemoteDropDefinition,
                         TypeAllowList::Of<ITieredRewardDefinition, IRewardDefinition>(), kLog);
}

} // namespace quarnis
