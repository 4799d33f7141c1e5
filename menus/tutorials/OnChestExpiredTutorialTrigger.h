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
    void OnChestExpired() { TryStartTutorial(); }
    void StopListening();

    std::vector<engine::Ref<ChestSlotController>> _slots;
};

} // namespace quarnis
