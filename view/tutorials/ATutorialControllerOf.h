#pragma once
// Plays a step list of one step type, one step after another (see ATutorialController for the parts).
//
// A step: entered (hide, show and run its entry work, set the overlay, set up its ending, then
// SignalOnStepEntered) -> waiting for its end -> finished (SignalOnWillExitStep, bubble hidden, exit
// work) -> 0.2 s with input blocked -> the following step, or the end of the tutorial without the
// pause. A step whose target cannot be resolved is finished at once. A step's wait object is
// cancelled when the step ends, so that a later firing cannot end another step.

#include "view/tutorials/ATutorialController.h"
#include "view/tutorials/ATutorialStepListOf.h"
#include "view/tutorials/OnTutorialDeactivate.h"
#include "view/tutorials/OnTutorialInitialize.h"
#include "view/tutorials/TutorialNullReferenceError.h"
#include "view/tutorials/TutorialUtils.h"

#include "core/services/AGame.h"
#include "core/services/IGlobalEventAggregator.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Object.h"
#include "engine/routines/Waits.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace quarnis {

template <class TTutorialStep>
class ATutorialControllerOf : public ATutorialController {
public:
    using StepList = ATutorialStepListOf<TTutorialStep>;

    base::signals::Signal<TTutorialStep*, int> SignalOnStepEntered;
    base::signals::Signal<TTutorialStep*, int> SignalOnWillExitStep;

    int CurrentStepIndex() const { return _currentStepIndex; }
    bool IsCurrentStepFinished() const { return _isCurrentStepFinished; }

    // The list as one of this step type; a list of another type is a std::bad_cast.
    std::shared_ptr<StepList> TutorialStepList() const {
        const std::shared_ptr<ATutorialStepList>& list = ATutorialController::TutorialStepList();
        if (!list) return nullptr;
        auto typed = std::dynamic_pointer_cast<StepList>(list);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    TTutorialStep* GetStep(int index) const {
        const std::shared_ptr<StepList> list = TutorialStepList();
        if (!list || index < 0 || index >= static_cast<int>(list->Steps.size())) return nullptr;
        return list->Steps[static_cast<std::size_t>(index)].get();
    }
    TTutorialStep* CurrentStep() const { return GetStep(_currentStepIndex); }

    void Initialize(const FinishedCallback& onFinishedCallback) override {
        _onFinishCallback = onFinishedCallback;
        if (DragHelper) DragHelper->GetSceneObject()->SetActive(false);
        if (ButtonHelper) ButtonHelper->GetSceneObject()->SetActive(false);
        if (engine::Button* tap = TapToContinueButton.Get()) {
            tap->OnClick().AddListener(
                base::runtime::Delegate<void()>::Bind(this, &ATutorialControllerOf::ContinueClicked));
            HideTapToContinue(true);
        }
        _currentStepIndex = 0;
        while (TTutorialStep* step = CurrentStep()) {
            if (!step->CheckAlreadyCompleted()) break;
            ++_currentStepIndex;
        }
        // Every step done already: the tutorial ends at once rather than staying without a step.
        if (CurrentStep() == nullptr) {
            FinishTutorial();
            return;
        }
        EnterStep(*CurrentStep());
        // Ended within its own start (one step that ends on entry, or whose target is missing): its end
        // is reported already, and a start reported after it would leave listeners counting it as running.
        if (_tutorialFinished) return;
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator()) events->Trigger<OnTutorialInitialize>();
        if (_tutorialsManager) _tutorialsManager->TutorialInitialized().Dispatch();
    }

    // Shows the bubble for the current step when it has one and is not finished.
    void ShowBubble() {
        TTutorialStep* step = CurrentStep();
        if (step == nullptr || !step->ShowBubble || !step->GetBubbleTerm() || _isCurrentStepFinished) return;
        if (BubbleController) BubbleController->ShowBubble(*step);
    }

    // Nothing once the tutorial has run out of steps either: a late timer or wait must not finish
    // the tutorial a second time.
    void FinishStep() override {
        TTutorialStep* step = CurrentStep();
        if (_isCurrentStepFinished || step == nullptr) return;
        const int index = _currentStepIndex;
        ++_stepsEnded;
        SignalOnWillExitStep.Dispatch(step, index);
        _isCurrentStepFinished = true;
        if (BubbleController) BubbleController->HideBubble();
        OnStepExit(*step, index);
        StartRoutine(ProceedRoutine());
    }

    // The next index to play after `index`: steps whose skip conditions hold are passed over, but never
    // one that may only be skipped after a skipped step.
    int GetFollowingStepIndex(int index) const {
        int next = index + 1;
        while (TTutorialStep* step = GetStep(next)) {
            if (step->SkipOnlyIfPreviousSkipped || !step->CheckAlreadyCompleted()) break;
            ++next;
        }
        return next;
    }

protected:
    void OnDestroy() override {
        // Gone with a wait still registered (a reboot): the wait forgets this controller.
        if (TTutorialStep* step = SafeCurrentStep(); step != nullptr && !_isCurrentStepFinished && step->WaitUntil)
            step->WaitUntil->Cancel();
        ATutorialController::OnDestroy();
    }

    virtual void EnterStep(TTutorialStep& step) {
        SetActive(step.HideOnEnter, false);
        SetActive(step.ShowOnEnter, true);
        Execute(step.ExecuteOnEnter);
        SetBlockRaycasts(step.BlockRaycasts);
        SetBackgroundDarkenerActive(step.DarkenBackground());
        if (TutorialSpotlight && step.HasSpotlight())
            TutorialSpotlight->SetMaxCornerRadius(step.SpotlightMaxCornerRadius);
        try {
            switch (step.StepType) {
            case TutorialStepType::TapToContinue: InitializeStepTap(step); break;
            case TutorialStepType::ClickButton: InitializeStepClickButton(step); break;
            case TutorialStepType::Drag: InitializeStepDrag(step); break;
            case TutorialStepType::WaitUntil:
                // Without a wait object the step waits for good.
                if (step.WaitUntil) step.WaitUntil->RegisterCallback(FinishStepDelegate());
                break;
            case TutorialStepType::WaitForSeconds: StartAutoComplete(step.SecondsToWait); break;
            case TutorialStepType::None: StartAutoComplete(0.0f); break;
            case TutorialStepType::ClickButtonWithExpiration:
                InitializeStepClickButton(step);
                if (step.WaitUntil) step.WaitUntil->RegisterCallback(FinishStepDelegate());
                break;
            default: throw std::out_of_range("StepType: " + std::to_string(static_cast<int>(step.StepType)));
            }
            SignalOnStepEntered.Dispatch(&step, _currentStepIndex);
        } catch (const TutorialNullReferenceError&) {
            FinishStep();
        }
    }

    virtual void OnStepExit(TTutorialStep& step, int stepIndex) {
        SetActive(step.HideOnExit, false);
        SetActive(step.ShowOnExit, true);
        Execute(step.ExecuteOnExit);
        // Ended another way than by its wait (a click before the expiry): the wait must not end a later step.
        if (step.WaitUntil) step.WaitUntil->Cancel();
        const TTutorialStep* following = GetStep(GetFollowingStepIndex(stepIndex));
        if (following == nullptr || !following->DarkenBackground()) SetBackgroundDarkenerActive(false);
        if (TutorialSpotlight && step.HasSpotlight() && (following == nullptr || !following->HasSpotlight()))
            TutorialSpotlight->Unfocus();
        switch (step.StepType) {
        case TutorialStepType::TapToContinue: HideTapToContinue(false); return;
        case TutorialStepType::Drag: FinalizeStepDrag(step); return;
        case TutorialStepType::None: return;
        case TutorialStepType::ClickButton:
        case TutorialStepType::WaitUntil:
        case TutorialStepType::WaitForSeconds:
        case TutorialStepType::ClickButtonWithExpiration: FinalizeStepClickButton(step); return;
        }
        throw std::out_of_range("StepType: " + std::to_string(static_cast<int>(step.StepType)));
    }

    virtual void InitializeStepClickButton(TTutorialStep& step) {
        engine::SceneObject* target = step.ClickTarget ? step.ClickTarget->GetValue() : nullptr;
        if (target == nullptr) throw TutorialNullReferenceError("clickTarget");
        engine::Button* helper = ButtonHelper.Get();
        if (helper == nullptr) throw TutorialNullReferenceError("ButtonHelper");
        helper->GetSceneObject()->SetActive(true);
        TutorialUtils::MatchPosition(helper, target);
        if (TutorialSpotlight && step.HasSpotlight()) {
            CollectAdditionalTargets(step);
            _spotlightTargets.push_back(target->GetTransform());
            TutorialSpotlight->FocusAt(_spotlightTargets);
        }
        _clickTarget = target;
        helper->OnClick().AddListener(ButtonHelperClickedDelegate());
    }

    virtual void FinalizeStepClickButton(TTutorialStep& step) {
        if (ButtonHelper) {
            // A click step that ended otherwise (its expiry) must not leave its handler behind: the next
            // click step would then forward each click twice.
            ButtonHelper->OnClick().RemoveListener(ButtonHelperClickedDelegate());
            ButtonHelper->GetSceneObject()->SetActive(false);
        }
        if (step.HasSpotlight() && TutorialSpotlight) TutorialSpotlight->Unfocus();
    }

    virtual void InitializeStepDrag(TTutorialStep& step) {
        TutorialDragHelper* helper = DragHelper.Get();
        if (helper == nullptr) throw TutorialNullReferenceError("DragHelper");
        helper->GetSceneObject()->SetActive(true);
        engine::SceneObject* subject = step.DragFrom ? step.DragFrom->GetValue() : nullptr;
        engine::SceneObject* target = step.DragTo ? step.DragTo->GetValue() : nullptr;
        if (subject == nullptr) throw TutorialNullReferenceError("dragFrom");
        if (target == nullptr) throw TutorialNullReferenceError("dragTo");
        TutorialUtils::MatchPosition(helper, subject);
        if (TutorialSpotlight && step.HasSpotlight()) {
            CollectAdditionalTargets(step);
            _spotlightTargets.push_back(subject->GetTransform());
            _spotlightTargets.push_back(target->GetTransform());
            TutorialSpotlight->FocusAt(_spotlightTargets);
        }
        helper->AssignDragSubject(subject, target);
        helper->OnDragSuccess.AddOnce(FinishStepDelegate());
    }

    virtual void FinalizeStepDrag(TTutorialStep& step) {
        if (DragHelper) DragHelper->GetSceneObject()->SetActive(false);
        if (step.HasSpotlight() && TutorialSpotlight) TutorialSpotlight->Unfocus();
    }

    virtual void FinishTutorial() {
        _tutorialFinished = true;
        if (_onFinishCallback && _onFinishCallback.IsTargetAlive()) _onFinishCallback();
        DeactivateTutorial();
        if (IGlobalEventAggregator* events = AGame::GlobalEventAggregator()) events->Trigger<OnTutorialDeactivate>();
        if (_tutorialsManager) _tutorialsManager->TutorialDeactivated().Dispatch();
    }

    virtual void DeactivateTutorial() { engine::Object::Destroy(GetSceneObject()); }

private:
    void ContinueClicked() { OnContinueClicked(); }

    base::runtime::Delegate<void()> ButtonHelperClickedDelegate() {
        return base::runtime::Delegate<void()>::Bind(this, &ATutorialControllerOf::OnButtonHelperClicked);
    }
    base::runtime::Delegate<void()> FinishStepDelegate() {
        return base::runtime::Delegate<void()>::Bind(this, &ATutorialControllerOf::FinishStepFromWait);
    }
    void FinishStepFromWait() { FinishStep(); }

    // The current step, or none when the list is not of this step type.
    TTutorialStep* SafeCurrentStep() const {
        try {
            return CurrentStep();
        } catch (const std::bad_cast&) {
            return nullptr;
        }
    }

    void InitializeStepTap(TTutorialStep& step) {
        if (TutorialSpotlight && step.HasSpotlight() && !step.AdditionalSpotlightTargets.empty()) {
            CollectAdditionalTargets(step);
            TutorialSpotlight->FocusAt(_spotlightTargets);
        }
        StartTapPrompt(step.TapToContinueDelay);
    }

    void CollectAdditionalTargets(const TTutorialStep& step) {
        _spotlightTargets.clear();
        for (const auto& reference : step.AdditionalSpotlightTargets) {
            engine::SceneObject* object = reference ? reference->GetValue() : nullptr;
            if (object != nullptr) _spotlightTargets.push_back(object->GetTransform());
        }
    }

    void OnButtonHelperClicked() {
        if (engine::SceneObject* target = _clickTarget.Get()) SendClick(*target);
        if (ButtonHelper) ButtonHelper->OnClick().RemoveAllListeners();
        FinishStep();
    }

    static void SetActive(const ATutorialStep::References& references, bool active) {
        for (const auto& reference : references) {
            engine::SceneObject* object = reference ? reference->GetValue() : nullptr;
            if (object != nullptr) object->SetActive(active);
        }
    }
    static void Execute(const ATutorialStep::Actions& actions) {
        for (const auto& action : actions) {
            if (action) action->Execute();
        }
    }

    engine::Routine ProceedRoutine() {
        const bool blocked = BlockRaycasts();
        SetBlockRaycasts(true);
        const int following = GetFollowingStepIndex(_currentStepIndex);
        if (GetStep(following) != nullptr) {
            const engine::Seconds pause{0.2f};
            co_await pause;
        }
        SetBlockRaycasts(blocked);
        _isCurrentStepFinished = false;
        _currentStepIndex = following;
        if (TTutorialStep* step = CurrentStep()) {
            EnterStep(*step);
        } else {
            FinishTutorial();
        }
    }

    int _currentStepIndex = 0;
    bool _tutorialFinished = false;
    bool _isCurrentStepFinished = false;
    engine::Ref<engine::SceneObject> _clickTarget;
};

} // namespace quarnis
