/*
 * Takes a remote list of day rewards over the built-in one, as a whole or not at all.
 */
#include "meta/dailyrewards/DailyRewardsDefinition.h"

#include "persistence/remote/RemoteUpdateResolveResult.h"
#include "persistence/storage/TypeAllowList.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(DailyRewardsDefinition, "Quarnis.DailyRewardsDefinition", "Quarnis", EnhancedAsset,
                     IRemoteConfigUpdatable);

void DailyRewardsDefinition::OnRemoteUpdate() {
    using List = std::vector<std::shared_ptr<IRewardDefinition>>;
    remoteDefinition.UpdateValue<List>(
        [this](const List& list, RemoteUpdateResolveResult result) {
            // A failed or empty update keeps the present days.
            if (result != RemoteUpdateResolveResult::Success || list.empty()) return;
            // Checked in full before the assignment: one null among seven days rejects all seven,
            // so no mix of old and new days arises.
            for (const std::shared_ptr<IRewardDefinition>& day : list)
                if (!day) return; // a day that could not be read would leave a hole in the list
            dailyRewards = list;
        },
        TypeAllowList::Of<IRewardDefinition>(), true);
}

} // namespace quarnis
