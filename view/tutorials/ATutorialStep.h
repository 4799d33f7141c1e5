#pragma once
// One step of a tutorial: what to hide, show and run when it begins and ends, the overlay, the speech
// bubble, and how it ends (TutorialStepType). Serialized inside a step list.

#include "view/tutorials/ATutorialAction.h"
#include "view/tutorials/ATutorialSceneObjectReference.h"
#include "view/tutorials/ATutorialWaitUntil.h"
#include "view/tutorials/TutorialOverlayType.h"
#include "view/tutorials/TutorialStepType.h"

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace quarnis {

class ATutorialStep {
public:
    using References = std::vector<std::shared_ptr<ATutorialSceneObjectReference>>;
    using Actions = std::vector<std::shared_ptr<ATutorialAction>>;

    virtual ~ATutorialStep() = default;

    std::string StepName;
    bool ShowBubble = true;
    References HideOnEnter;
    References ShowOnEnter;
    Actions ExecuteOnEnter;
    References HideOnExit;
    References ShowOnExit;
    Actions ExecuteOnExit;
    TutorialStepType StepType = TutorialStepType::TapToContinue;
    float TapToContinueDelay = 0.15f;
    std::shared_ptr<ATutorialWaitUntil> WaitUntil;
    float SecondsToWait = 0.3f;
    bool BlockRaycasts = true;
    TutorialOverlayType OverlayType = TutorialOverlayType::None;
    float SpotlightMaxCornerRadius = 0.0f;
    std::shared_ptr<ATutorialSceneObjectReference> DragFrom;
    std::shared_ptr<ATutorialSceneObjectReference> DragTo;
    std::shared_ptr<ATutorialSceneObjectReference> ClickTarget;
    // Asset data has no missing list: an empty one stands for it.
    References AdditionalSpotlightTargets;
    bool SkipOnlyIfPreviousSkipped = false;
    std::vector<std::shared_ptr<ICondition>> SkipStepIfAnyTrue;

    bool HasSpotlight() const { return OverlayType == TutorialOverlayType::Spotlight; }
    bool DarkenBackground() const { return OverlayType == TutorialOverlayType::DarkenBg; }
    bool IsTapToContinueStep() const { return StepType == TutorialStepType::TapToContinue; }
    bool IsButtonClickStep() const { return StepType == TutorialStepType::ClickButton; }
    bool IsDragStep() const { return StepType == TutorialStepType::Drag; }
    bool IsWaitUntilStep() const { return StepType == TutorialStepType::WaitUntil; }
    bool IsWaitForSecondsStep() const { return StepType == TutorialStepType::WaitForSeconds; }

    // The bubble's localisation term, or none.
    virtual std::optional<std::string> GetBubbleTerm() const = 0;
    virtual bool TryToGetBubbleSprite(std::shared_ptr<engine::Sprite>& sprite) const = 0;
    virtual std::string GetBubbleMessage() const = 0;

    // Whether a skip condition holds, asked in list order up to the first that does; a missing entry
    // does not hold.
    bool CheckAlreadyCompleted() const;

    // Designers' one-line texts. The task says how the step ends ("Click on Play", "Wait for 0.30s");
    // none for a step that ends on its own and for a click with an expiry. A missing reference reads
    // "NULL".
    std::optional<std::string> GetTaskSummary() const;
    // The name, the bubble text in double quotes (or "<empty bubble>" for a bubble shown without a
    // text) and the task in brackets; "Empty step" when all of them are empty.
    std::string GetStepSummary() const;

    template <class V>
    void Fields(V& v) {
        v("StepName", StepName);
        v("ShowBubble", ShowBubble);
        v("HideOnEnter", HideOnEnter);
        v("ShowOnEnter", ShowOnEnter);
        v("ExecuteOnEnter", ExecuteOnEnter);
        v("HideOnExit", HideOnExit);
        v("ShowOnExit", ShowOnExit);
        v("ExecuteOnExit", ExecuteOnExit);
        v("StepType", StepType);
        v("TapToContinueDelay", TapToContinueDelay);
        v("WaitUntil", WaitUntil);
        v("SecondsToWait", SecondsToWait);
        v("BlockRaycasts", BlockRaycasts);
        v("OverlayType", OverlayType);
        v("SpotlightMaxCornerRadius", SpotlightMaxCornerRadius);
        v("DragFrom", DragFrom);
        v("DragTo", DragTo);
        v("ClickTarget", ClickTarget);
        v("AdditionalSpotlightTargets", AdditionalSpotlightTargets);
        v("SkipOnlyIfPreviousSkipped", SkipOnlyIfPreviousSkipped);
        v("SkipStepIfAnyTrue", SkipStepIfAnyTrue);
    }
};

} // namespace quarnis
