/*
 * Decides on each show whether the daily-rewards entry is active.
 */
#include "menus/play/PlayViewMenuDisplayController.h"

#include "meta/dailyrewards/DailyRewardManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(PlayViewMenuDisplayController, "Quarnis.PlayViewMenuDisplayController", "Quarnis", AViewBehaviour);

void PlayViewMenuDisplayController::OnShow() {
    AViewBehaviour::OnShow();
    DailyRewardManager* rewards = Service<DailyRewardManager>();
    // A missing reward service hides the entry. This class tests it only here, so a change while
    // the view stays open shows at the next OnShow.
    if (engine::SceneObject* entry = dailyRewards.Get()) entry->SetActive(rewards && rewards->RewardsAvailable());
}

} // namespace quarnis
