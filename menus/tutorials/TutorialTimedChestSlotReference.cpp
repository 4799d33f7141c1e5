/*
 * Resolves a tutorial's target to the scene object of a timed chest slot. The search runs anew on
 * each call, so the answer follows the slots as their states change, and a caller has to expect
 * null.
 */
#include "menus/tutorials/TutorialTimedChestSlotReference.h"

#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialTimedChestSlotReference, "Quarnis.TutorialTimedChestSlotReference", "Quarnis",
                     ATutorialSceneObjectReference, engine::Asset);

namespace {
bool InState(const ChestSlotController& slot, TimedChestState state) {
    switch (state) {
    case TimedChestState::Empty: return slot.IsEmpty();
    case TimedChestState::Closed: return slot.IsClosed();
    case TimedChestState::Running: return slot.IsRunning();
    case TimedChestState::Claimable: return slot.IsReadyToClaim();
    }
    // Reached when the stored number matches no enumerator, such as 7: no slot then matches and
    // GetValue returns null.
    return false;
}
} // namespace

engine::SceneObject* TutorialTimedChestSlotReference::GetValue() {
    if (!AGame::HasInstance()) return nullptr;
    const TimedChestsManager* chests = Service<TimedChestsManager>();
    if (chests == nullptr) return nullptr;
    // The first match wins: with slots running, claimable and claimable, a claimable target gives
    // the second slot.
    for (ChestSlotController* slot : chests->Controllers())
        if (slot != nullptr && InState(*slot, targetChestSlot)) return slot->GetSceneObject();
    return nullptr;
}

} // namespace quarnis
