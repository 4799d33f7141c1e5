#pragma once
// The tutorial overlay placed on the window service's top layer while a step list plays: its parts
// (button and drag helpers, darkener, bubble, spotlight, tap prompt) and the step-independent work
// on them. ATutorialControllerOf plays the steps.
//
// The timers that outlive a controller (the auto-complete and the tap prompt's delay) run on the
// global game object and hold a reference to the controller: once it is gone, or once their step
// has ended another way, they do nothing.

#include "view/tutorials/ATutorialStepList.h"
#include "view/tutorials/ITutorialsManager.h"
#include "view/tutorials/TutorialBubbleController.h"
#include "view/tutorials/TutorialDragHelper.h"
#include "view/tutorials/TutorialSpotlightController.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <vector>

namespace quarnis {

class ATutorialController : public engine::ScriptBehaviour {
public:
    using FinishedCallback = ITutorialsManager::FinishedCallback;

    engine::Ref<TutorialDragHelper> DragHelper;
    engine::Ref<engine::Button> ButtonHelper;
    engine::Ref<engine::CanvasGroup> BackgroundDarkener;
    engine::Ref<TutorialBubbleController> BubbleController;
    engine::Ref<TutorialSpotlightController> TutorialSpotlight;
    engine::Ref<engine::Button> TapToContinueButton;
    engine::Ref<engine::SceneObject> TapToContinueText;
    engine::Ref<engine::CanvasGroup> TapToContinueCanvasGroup;
    float TapToContinueFadeDuration = 0.1f;

    const std::shared_ptr<ATutorialStepList>& TutorialStepList() const { return _tutorialStepList; }
    void SetTutorialStepList(std::shared_ptr<ATutorialStepList> list) { _tutorialStepList = std::move(list); }

    virtual void Initialize(const FinishedCallback& onFinishedCallback) = 0;
    // Ends the current step; nothing when it is finished already.
    virtual void FinishStep() = 0;

    // The raycast blocking of the tap button's image: false and ignored without button or image.
    bool BlockRaycasts() const;
    void SetBlockRaycasts(bool block);

    template <class V>
    void Fields(V& v) {
        v("DragHelper", DragHelper);
        v("ButtonHelper", ButtonHelper);
        v("BackgroundDarkener", BackgroundDarkener);
        v("BubbleController", BubbleController);
        v("TutorialSpotlight", TutorialSpotlight);
        v("TapToContinueButton", TapToContinueButton);
        v("TapToContinueText", TapToContinueText);
        v("TapToContinueCanvasGroup", TapToContinueCanvasGroup);
        v("TapToContinueFadeDuration", TapToContinueFadeDuration);
    }

protected:
    ATutorialController() = default;

    void Awake() override;

    virtual void OnTapToContinueActivated() {}
    virtual void OnContinueClicked() { FinishStep(); }
    virtual void HideTapToContinue(bool immediately);
    // The prompt: the button takes taps, the canvas group fades in (then OnTapToContinueActivated), or
    // the text shows.
    void ShowTapToContinue();

    // Fades the darkener in or out over 0.3 s.
    void SetBackgroundDarkenerActive(bool active);
    // Runs on the global game object (on this controller without one).
    void StartOnGame(engine::Routine routine);
    void StartAutoComplete(float seconds);
    void StartTapPrompt(float delay);
    // Sends the target a pointer down, up and click at its world position, the target as the only
    // hovered object.
    static void SendClick(engine::SceneObject& target);

    ITutorialsManager* _tutorialsManager = nullptr;
    FinishedCallback _onFinishCallback;
    // Counts the steps that have ended. A timer started for a step does nothing once its step has ended
    // another way, so it can never end or prompt a later step.
    int _stepsEnded = 0;
    // Reused for every focus, so that a step allocates no list of its own.
    std::vector<engine::Component*> _spotlightTargets;

private:
    static engine::Routine AutoCompleteRoutine(engine::Ref<ATutorialController> controller, int step, float seconds);
    static engine::Routine TapPromptRoutine(engine::Ref<ATutorialController> controller, int step, float delay);
    // The controller while the step counted by `step` has not ended, else none.
    static ATutorialController* DuringStep(const engine::Ref<ATutorialController>& controller, int step);

    std::shared_ptr<ATutorialStepList> _tutorialStepList;
};

} // namespace quarnis
