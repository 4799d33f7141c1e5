#pragma once
// Points a tutorial step at the first timed chest slot, in the service's order, in one state: none
// without the game or the service, when no slot is in it, or for a state outside the four.

#include "menus/tutorials/TimedChestState.h"

#include "view/tutorials/ATutorialSceneObjectReference.h"

namespace quarnis {

class TutorialTimedChestSlotReference : public ATutorialSceneObjectReference {
public:
    TimedChestState targetChestSlot = TimedChestState::Empty;

    engine::SceneObject* GetValue() override;

    template <class V>
    void Fields(V& v) {
        v("targetChestSlot", targetChestSlot);
    }
};

} // namespace quarnis
