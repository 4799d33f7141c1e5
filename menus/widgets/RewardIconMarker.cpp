/*
 * Initialize lets the base take the item and then tints the icon unlit; DisplayReward switches it
 * to lit. Without an icon neither changes a colour.
 */
#include "menus/widgets/RewardIconMarker.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RewardIconMarker, "Quarnis.RewardIconMarker", "Quarnis", ARewardItemController);

void RewardIconMarker::Initialize(const RewardFillItem& item) {
    ARewardItemController::Initialize(item);
    if (engine::Image* image = icon.Get()) image->SetColor(unlitColor);
}

void RewardIconMarker::DisplayReward() {
    if (engine::Image* image = icon.Get()) image->SetColor(litColor);
}

} // namespace quarnis
