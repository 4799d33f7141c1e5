/*
 * Subscribes to the change events of the reward displays on the component's own object at Awake
 * and unsubscribes at OnDestroy. Awake stores a reference to each display it subscribed to, and
 * OnDestroy works from those references alone, without searching the object again. Either event
 * leads to the same StatePreset being applied.
 */
#include "economy/ui/RewardDisplayUpdatedAction.h"

#include "economy/ui/ABaseRewardDefinitionDisplay.h"
#include "economy/ui/ABaseRewardInstanceDisplay.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void RewardDisplayUpdatedAction::Awake() {
    // Both passes this test and the one below, so one action can follow two displays. A display
    // that is absent is skipped and its reference stays empty.
    if (TargetDisplay == TargetDisplayType::RewardInstance || TargetDisplay == TargetDisplayType::Both) {
        if (auto* display = GetComponent<ABaseRewardInstanceDisplay>()) {
            _instanceDisplay = display;
            display->OnDisplayChanged().Add(ABaseRewardInstanceDisplay::DisplayChangedEvent::DelegateType::Bind(
                this, &RewardDisplayUpdatedAction::OnInstanceDisplayChanged));
        }
    }
    if (TargetDisplay == TargetDisplayType::RewardDefinition || TargetDisplay == TargetDisplayType::Both) {
        if (auto* display = GetComponent<ABaseRewardDefinitionDisplay>()) {
            _definitionDisplay = display;
            display->OnDisplayChanged().Add(ABaseRewardDefinitionDisplay::DisplayChangedEvent::DelegateType::Bind(
                this, &RewardDisplayUpdatedAction::OnDefinitionDisplayChanged));
        }
    }
}

void RewardDisplayUpdatedAction::OnDestroy() {
    if (auto* display = _instanceDisplay.Get()) {
        // The delegate is bound anew here, so it must name the same object and handler as the one
        // added in Awake.
        display->OnDisplayChanged().Remove(ABaseRewardInstanceDisplay::DisplayChangedEvent::DelegateType::Bind(
            this, &RewardDisplayUpdatedAction::OnInstanceDisplayChanged));
    }
    if (auto* display = _definitionDisplay.Get()) {
        display->OnDisplayChanged().Remove(ABaseRewardDefinitionDisplay::DisplayChangedEvent::DelegateType::Bind(
            this, &RewardDisplayUpdatedAction::OnDefinitionDisplayChanged));
    }
}

} // namespace quarnis
