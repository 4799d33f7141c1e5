/*
 * Fills one preassigned display and switches its object on or off, creating nothing.
 */
#include "economy/ui/SingleRDDisplayController.h"

#include "engine/core/SceneObject.h"

namespace quarnis {

void SingleRDDisplayController::SetRewardDefinition(const IRewardDefinition* definition) {
    ABaseRewardDefinitionDisplay* display = RewardDefinitionDisplay.Get();
    // A refused definition leaves the display as it was, with its former content and visibility.
    if (display == nullptr || !display->CanDisplay(definition)) return;
    // Filled before activation, so the object does not become active with the previous definition.
    display->SetRewardDefinition(definition, 0.0f);
    display->GetSceneObject()->SetActive(true);
}

void SingleRDDisplayController::Hide() {
    if (ABaseRewardDefinitionDisplay* display = RewardDefinitionDisplay.Get())
        display->GetSceneObject()->SetActive(false);
}

} // namespace quarnis
