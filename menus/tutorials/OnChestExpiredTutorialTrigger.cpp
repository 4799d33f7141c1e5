/*
 * Ties a tutorial's start to the expiry signals of the timed chest slots. Showing the view
 * subscribes to the slots and records them in _slots; hiding or destroying it walks that list to
 * unsubscribe, so both sides stay paired.
 */
#include "menus/tutorials/OnChestExpiredTutorialTrigger.h"

#include "meta/timedchests/ChestSlotController.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OnChestExpiredTutorialTrigger, "Quarnis.OnChestExpiredTutorialTrigger", "Quarnis",
                     ATutorialStartTrigger);

namespace {
using Handler = base::signals::Signal<>::Callback;
} // namespace

void OnChestExpiredTutorialTrigger::OnShow() {
    ATutorialStartTrigger::OnShow();
    // Without this, two shows with no hide between them would leave two listeners on one slot.
    StopListening();
    const TimedChestsManager* chests = Service<TimedChestsManager>();
    if (chests == nullptr) return;
    for (ChestSlotController* slot : chests->Controllers()) {
        if (slot == nullptr) continue;
        slot->ChestExpired.AddListener(Handler::Bind(this, &OnChestExpiredTutorialTrigger::OnChestExpired));
        _slots.emplace_back(slot);
    }
}

void OnChestExpiredTutorialTrigger::OnHide() {
    StopListening();
    ATutorialStartTrigger::OnHide();
}

void OnChestExpiredTutorialTrigger::OnDestroy() {
    StopListening();
    ATutorialStartTrigger::OnDestroy();
}

void OnChestExpiredTutorialTrigger::OnChestExpired() {
    if (const ScreenManager* screens = Service<ScreenManager>()) {
        const ScreenDetail* shown = screens->ActiveScreen();
        // The active screen must bear the name of this object's scene. An expiry turned away here
        // is dropped, not kept for later; without a screen manager the start is tried unchecked.
        if (screens->IsChanging() || shown == nullptr || shown->ScreenName != GetSceneObject()->GetScene().Name())
            return;
    }
    TryStartTutorial();
}

void OnChestExpiredTutorialTrigger::StopListening() {
    for (const engine::Ref<ChestSlotController>& slot : _slots)
        if (ChestSlotController* alive = slot.Get())
            alive->ChestExpired.RemoveListener(Handler::Bind(this, &OnChestExpiredTutorialTrigger::OnChestExpired));
    _slots.clear();
}

} // namespace quarnis
