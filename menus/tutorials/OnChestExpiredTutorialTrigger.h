#pragma once
// Starts its tutorial when the timer of a timed chest in a slot runs out, while this view is shown.

#include "view/tutorials/ATutorialStartTrigger.h"

#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class ChestSlotController;

class OnChestExpiredTutorialTrigger : public ATutorialStartTrigger {
protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

private:
    // Only while its own screen is the one shown: the play screen stays loaded under a run, and a
    // chest that runs out meanwhile must not lay the tutorial over the run.
    void OnChestExpired();
    void StopListening();

    std::vector<engine::Ref<ChestSlotController>> _slots;
};

} // namespace quarnis
