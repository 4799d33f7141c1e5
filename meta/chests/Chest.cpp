/*
 * Rolls the drop definition into a new reward instance and lets a remote definition take its
 * place.
 */
#include "meta/chests/Chest.h"

#include "persistence/storage/TypeAllowList.h"

namespace quarnis {

std::shared_ptr<ChestRewardInstance> Chest::GetChestRewardInstance() {
    // Without a drop the contents stay null, yet an instance is still returned.
    std::shared_ptr<IRewardInstance> contents =
        ChestDropDefinition ? ChestDropDefinition->CreateReward(false) : nullptr;
    // shared_from_this requires the chest to be owned by a shared_ptr.
    return std::make_shared<ChestRewardInstance>(std::static_pointer_cast<AChest>(shared_from_this()), contents);
}

void Chest::RemoteUpdate() {
    // Remote text may name reward definitions only.
    UpdateDropFromRemote(*this, &Chest::ChestDropDefinition, RemoteDropDefinition,
                         TypeAllowList::Of<IRewardDefinition>(), "[Chest] ");
}

} // namespace quarnis
