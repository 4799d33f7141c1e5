/*
 * Fills the chest window from the definition it is opened with. The base class prepares first,
 * then the definition is taken out of the context. For a chest reward the display gets the chest's
 * drop instead of the reward itself, together with the icon and the title.
 */
#include "meta/chests/ChestRewardDetailWindowController.h"

#include "meta/chests/ChestRewardDefinition.h"

#include "economy/records/IRewardDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

#include <memory>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(ChestRewardDetailWindowController, "Quarnis.ChestRewardDetailWindowController", "Quarnis",
                     WindowControllerExtended);

void ChestRewardDetailWindowController::PrepareToOpenWindow(const ObjectValue& context) {
    WindowControllerExtended::PrepareToOpenWindow(context);
    // The type asked for is the one the chest button stores: a pointer to the interface, not to
    // the chest reward class.
    const auto* held = context.As<std::shared_ptr<IRewardDefinition>>();
    if (held == nullptr || !*held) return;
    ARewardDefinitionDisplayController* display = RewardDefinitionDisplayController.Get();
    const auto* chestReward = dynamic_cast<const ChestRewardDefinition*>(held->get());
    if (chestReward == nullptr) {
        if (display != nullptr) display->SetRewardDefinition(held->get());
        return;
    }
    const std::shared_ptr<Chest>& chest = chestReward->ChestDefinition();
    if (display != nullptr) display->SetRewardDefinition(chest ? chest->ChestDropDefinition.get() : nullptr);
    if (engine::Image* icon = Icon.Get()) icon->SetSprite(chest ? chest->ChestSpriteClosed() : nullptr);
    if (engine::RichTextLabel* title = TitleText.Get())
        title->SetText(chest ? chest->ChestNameLocalized().ToString() : std::string());
}

} // namespace quarnis
