#pragma once
// The small subclasses the tutorial tests play with: a step with a bubble term, its list, a controller
// that opens its hooks to the tests, a service keeping flags in a set, a fixed condition, and the
// bubble animation's step that puts the text in when "Update" fires.

#include "view/tutorials/ATutorialControllerOf.h"
#include "view/tutorials/ATutorialStep.h"
#include "view/tutorials/ATutorialStepListOf.h"
#include "view/tutorials/ATutorialsManager.h"
#include "view/tutorials/TutorialFlag.h"

#include "persistence/conditions/ICondition.h"

#include "engine/render/Animator.h"
#include "engine/render/StateMachineBehaviour.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quarnis::test {

class TestTutorialStep : public ATutorialStep {
public:
    std::optional<std::string> Term;
    std::shared_ptr<engine::Sprite> BubbleSprite;

    std::optional<std::string> GetBubbleTerm() const override { return Term; }
    bool TryToGetBubbleSprite(std::shared_ptr<engine::Sprite>& sprite) const override {
        sprite = BubbleSprite;
        return BubbleSprite != nullptr;
    }
    std::string GetBubbleMessage() const override { return Term.value_or(""); }
};

class TestTutorialStepList : public ATutorialStepListOf<TestTutorialStep> {};

class RecordingTutorialController : public ATutorialControllerOf<TestTutorialStep> {
public:
    using ATutorialController::SetBackgroundDarkenerActive;

    int tapPromptsActivated = 0;

protected:
    void OnTapToContinueActivated() override { ++tapPromptsActivated; }
};

class RecordingTutorialsManager : public ATutorialsManager {
public:
    RecordingTutorialsManager() { _DestroyProtectionType = DestroyProtectionType::None; }

    std::set<std::string> completed;

    bool IsTutorialFlagCompleted(const TutorialFlag& flag) override { return completed.count(flag.Identifier()) > 0; }
    void SetTutorialFlagCompleted(const TutorialFlag& flag, bool done) override {
        if (done) {
            completed.insert(flag.Identifier());
        } else {
            completed.erase(flag.Identifier());
        }
    }
};

class FixedCondition : public ICondition {
public:
    explicit FixedCondition(bool value) : value(value) {}
    bool Evaluate() override { return value; }
    bool value;
};

// In the bubble's animation: each time "Update" fires, the bubble takes its stored term.
class BubbleTextOnUpdate : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (!animator.GetBool(TutorialBubbleController::kUpdateHash)) return;
        animator.ResetTrigger(TutorialBubbleController::kUpdateHash);
        if (auto* bubble = animator.GetComponent<TutorialBubbleController>()) bubble->UpdateBubbleText();
    }
};

} // namespace quarnis::test
