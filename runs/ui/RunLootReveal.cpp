/*
 * Fills the loot display from the current run and starts a routine that plays the reveal effect.
 * The display is cleaned and the routine in the caller's handle stopped first, so a repeated Show
 * starts over.
 */
#include "runs/ui/RunLootReveal.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/ui/IRewardReveal.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Waits.h"

namespace quarnis {

void RunLootReveal::Show(RewardInstanceDisplayController* lootDisplay,
                         const engine::Ref<engine::Component>& revealController, engine::ScriptBehaviour& owner,
                         engine::RoutineHandle& reveal) {
    if (lootDisplay != nullptr) {
        lootDisplay->CleanDisplay();
        // Without a run or its rewards the display stays cleaned.
        const RunDataManager* run = Service<RunDataManager>();
        if (run != nullptr && run->RunRewards) lootDisplay->SetRewardInstance(run->RunRewards.get());
    }
    if (dynamic_cast<IRewardReveal*>(revealController.Get()) == nullptr) return;
    owner.StopRoutine(reveal);
    if (owner.GetSceneObject()->ActiveInHierarchy()) reveal = owner.StartRoutine(RevealNextFrame(revealController));
}

engine::Routine RunLootReveal::RevealNextFrame(engine::Ref<engine::Component> revealController) {
    co_await engine::NextFrame{};
    // Resolved again after the wait, because the component may have gone during that frame.
    if (auto* reveal = dynamic_cast<IRewardReveal*>(revealController.Get())) reveal->PlayRevealEffect();
}

} // namespace quarnis
