/*
 * Shows one stage reward in a reusable list cell and passes taps on its claim button to
 * StageRewardsManager. SetData first resets what a former item left on the button and the reward
 * display, then fills the cell from the new item. Claim and OnDisable read the same item back from
 * _data, so they act on whatever SetData stored last. For the entry that carries the current-stage
 * marker, the cell also places the marker and reports it through the item's callback.
 */
#include "meta/stagerewards/StageRewardPartDisplay.h"

#include "meta/stagerewards/StageRewardsManager.h"
#include "meta/stagerewards/StageRewardsWorldLook.h"

#include "runs/records/StageRewardWorldDefinition.h"

#include "economy/ui/RewardDefinitionDisplayController.h"

#include "view/states/MultiStatePresetBehaviour.h"

#include "persistence/worldskins/GameWorldUIElementSetter.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include "base/runtime/EnumReflection.h"

#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(StageRewardPartDisplay, "Quarnis.StageRewardPartDisplay", "Quarnis", AStageRewardPartDisplay);

void StageRewardPartDisplay::SetData(const std::shared_ptr<StageRewardsItemData>& item) {
    AStageRewardPartDisplay::SetData(item);
    if (engine::Button* button = claimButton.Get()) {
        // A reused cell may still carry the Claim listener of its former item; without this a tap
        // could run Claim more than once. It comes before the type check, so an item this cell
        // can't show leaves the button dead.
        button->OnClick().RemoveAllListeners();
        button->SetInteractable(false);
    }
    if (RewardDefinitionDisplayController* display = rewardDisplay.Get()) display->CleanDisplay();
    // Other kinds of item, a null item and a part without world or definition all end here, with
    // the reward display already cleaned.
    const auto* part = dynamic_cast<const StageRewardsPartItemData*>(item.get());
    if (part == nullptr || !part->world || part->definition == nullptr) return;
    if (GameWorldUIElementSetter* setter = worldElementSetter.Get())
        setter->SetWorld(StageRewardsWorldLook(*part->world));
    if (RewardDefinitionDisplayController* display = rewardDisplay.Get())
        display->SetRewardDefinition(part->definition->Reward.get());
    if (engine::RichTextLabel* text = stageText.Get())
        text->SetText(std::to_string(part->world->WorldIndex()) + "-" +
                      std::to_string(part->definition->RoomNeededToClaimReward));
    engine::Image* bar = progressBar.Get();
    // Set before the marker is placed, since its height is read back from the bar's fill below.
    if (bar) bar->SetFillAmount(part->fill);
    // The state is chosen by the enumerator's name, so renaming a StageRewardState value changes
    // the name asked for here.
    if (MultiStatePresetBehaviour* state = rewardState.Get())
        state->ApplyState(std::string(base::runtime::EnumName(part->state)));
    if (part->state == StageRewardState::ReadyToClaim)
        if (engine::Button* button = claimButton.Get()) {
            button->SetInteractable(true);
            button->OnClick().AddListener(
                engine::PersistentEvent::Listener::Bind(this, &StageRewardPartDisplay::Claim));
        }
    if (part->currentStageDisplaySetter) {
        engine::RectTransform* marker = currentStageDisplay.Get();
        const auto* barRect = bar ? dynamic_cast<const engine::RectTransform*>(bar->GetTransform()) : nullptr;
        if (marker && barRect) {
            const engine::Rect rect = barRect->GetRect();
            engine::Vector3 position = marker->LocalPosition();
            // The fill is mapped onto the bar's height: with YMin -50, YMax 50 and a fill of 0.4
            // the marker goes to -50 + 100 * 0.4 = -10.
            position.y = rect.YMin() + (rect.YMax() - rect.YMin()) * bar->FillAmount();
            marker->SetLocalPosition(position);
        }
        part->currentStageDisplaySetter(marker);
    }
}

// Leaves _data in place, so OnDisable can still reach the item's callback after a clear.
void StageRewardPartDisplay::Clear() {
    if (RewardDefinitionDisplayController* display = rewardDisplay.Get()) display->CleanDisplay();
}

void StageRewardPartDisplay::OnDisable() {
    const auto* part = dynamic_cast<const StageRewardsPartItemData*>(_data.get());
    // Tells the holder of the callback to let go of the marker, which goes out of use together
    // with this cell.
    if (part != nullptr && part->currentStageDisplaySetter) part->currentStageDisplaySetter(nullptr);
    AStageRewardPartDisplay::OnDisable();
}

void StageRewardPartDisplay::Claim() {
    const auto* part = dynamic_cast<const StageRewardsPartItemData*>(_data.get());
    StageRewardsManager* service = Service<StageRewardsManager>();
    if (part == nullptr || !part->world || part->definition == nullptr || service == nullptr) return;
    // Only a successful claim locks the button, which stops a second tap from claiming again;
    // after a refusal it stays open for another try.
    if (service->TryClaim(*part->world, *part->definition))
        if (engine::Button* button = claimButton.Get()) button->SetInteractable(false);
}

} // namespace quarnis
