#pragma once
// The window that closes an event run (a daily task's) that was completed or ended in death: how far
// the player got, the task's title, picture and attempts left, and the run's loot. A player who died
// keeps a tenth of the current room's reward per tenth of the room cleared, claimed at once.

#include "runs/run/AfterLevelContext.h"
#include "runs/ui/IRewardReveal.h"

#include "view/game/WindowControllerExtended.h"
#include "view/states/AToggleableBehaviour.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quarnis {

class AfterEventWindowController : public WindowControllerExtended {
public:
    // The number of parts a room's reward is divided into.
    static constexpr int RoomRewardParts = 10;

    engine::Ref<engine::Text> eventTitleText;
    engine::Ref<engine::Image> eventImage;
    engine::Ref<engine::Text> attemptsLeftText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<AToggleableBehaviour> completedToggle;
    engine::Ref<RewardInstanceDisplayController> lootDisplay;
    // A component that is an IRewardReveal; another component, or none, reveals nothing.
    engine::Ref<engine::Component> revealController;

    IRewardReveal* RevealController() const { return dynamic_cast<IRewardReveal*>(revealController.Get()); }
    // Another context, or none, closes the window once it is ready.
    void PrepareToOpenWindow(const ObjectValue& context) override;

    template <class V>
    void Fields(V& v) {
        WindowControllerExtended::Fields(v);
        v("eventTitleText", eventTitleText);
        v("eventImage", eventImage);
        v("attemptsLeftText", attemptsLeftText);
        v("progressText", progressText);
        v("progressFill", progressFill);
        v("completedToggle", completedToggle);
        v("lootDisplay", lootDisplay);
        v("revealController", revealController);
    }

protected:
    void OnWindowReady() override;

private:
    void ShowProgress(const AfterLevelContext& context);
    // Only a reward the claimer took is added to the run's totals, so the loot never shows more than
    // the player got.
    void GrantPartialRoomReward(const AfterLevelContext& context);
    void ShowTask(const AfterLevelContext& context);
    void ShowLoot();

    bool _closeWhenOpened = false;
    engine::RoutineHandle _reveal;
};

} // namespace quarnis
