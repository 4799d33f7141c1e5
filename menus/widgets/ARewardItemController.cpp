/*
 * Keeps a reward marker's item and its updated flag, leaving the display to subclasses.
 */
#include "menus/widgets/ARewardItemController.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ARewardItemController, "Quarnis.ARewardItemController", "Quarnis", engine::ScriptBehaviour)
    .Abstract();

void ARewardItemController::Initialize(const RewardFillItem& item) {
    _item = item;
    updated = false;
}

void ARewardItemController::UpdateItem() {
    // Set first, so DisplayReward already finds the marker updated.
    updated = true;
    DisplayReward();
}

} // namespace quarnis
