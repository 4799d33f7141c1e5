/*
 * Fills a world's header cell from its separator item, passing the world's look to the UI setter
 * and the unlocked flag to the bar.
 */
#include "meta/stagerewards/StageRewardsWorldSeparatorDisplay.h"

#include "meta/stagerewards/StageRewardsWorldLook.h"

#include "persistence/worldskins/GameWorldUIElementSetter.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Image.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(StageRewardsWorldSeparatorDisplay, "Quarnis.StageRewardsWorldSeparatorDisplay", "Quarnis",
                     AStageRewardPartDisplay);

void StageRewardsWorldSeparatorDisplay::SetData(const std::shared_ptr<StageRewardsItemData>& item) {
    AStageRewardPartDisplay::SetData(item);
    const auto* separator = dynamic_cast<const StageRewardsSeparatorData*>(item.get());
    // Another kind of item, or one without a world, leaves the look and bar as they were.
    if (separator == nullptr || !separator->world) return;
    if (GameWorldUIElementSetter* setter = worldElementSetter.Get())
        setter->SetWorld(StageRewardsWorldLook(*separator->world));
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(separator->unlocked ? 1.0f : 0.0f);
}

} // namespace quarnis
