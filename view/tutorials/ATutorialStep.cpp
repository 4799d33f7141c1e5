/*
 * Registers the abstract step and step list types with the engine, answers whether a step can be
 * skipped, and builds a step's one-line text. GetStepSummary joins the name, the bubble text and
 * the result of GetTaskSummary, which reads only the fields its step type uses.
 */
#include "view/tutorials/ATutorialStep.h"

#include "view/tutorials/ATutorialStepList.h"

#include "base/runtime/NumberFormat.h"
#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cctype>

namespace quarnis {

ENGINE_REGISTER_TYPE(ATutorialStep, "Vanto.Tutorials.ATutorialStep", "Vanto").Abstract();
ENGINE_REGISTER_TYPE(ATutorialStepList, "Vanto.Tutorials.ATutorialStepList", "Vanto", engine::Asset).Abstract();

// Without conditions this is false, so the step is played.
bool ATutorialStep::CheckAlreadyCompleted() const {
    for (const auto& condition : SkipStepIfAnyTrue) {
        if (condition && condition->Evaluate()) return true;
    }
    return false;
}

namespace {

std::string NameOf(const std::shared_ptr<ATutorialSceneObjectReference>& reference) {
    return reference ? reference->Name() : std::string("NULL");
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank too. The unsigned char matters: std::isspace is undefined for
    // negative values, which non-ASCII bytes can give.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::optional<std::string> ATutorialStep::GetTaskSummary() const {
    switch (StepType) {
    case TutorialStepType::TapToContinue: return std::string("Tap to continue");
    case TutorialStepType::ClickButton: return "Click on " + NameOf(ClickTarget);
    case TutorialStepType::Drag: return "Drag from " + NameOf(DragFrom) + " to " + NameOf(DragTo);
    case TutorialStepType::WaitUntil: return WaitUntil ? WaitUntil->ToString() : std::string("Wait until NULL");
    case TutorialStepType::WaitForSeconds: return base::runtime::FormatComposite("Wait for {0:0.00}s", SecondsToWait);
    default: return std::nullopt;
    }
}

std::string ATutorialStep::GetStepSummary() const {
    const std::string message = GetBubbleMessage();
    std::string bubble;
    // A message is quoted even when ShowBubble is off.
    if (!message.empty()) {
        bubble = "\"" + message + "\"";
    } else if (ShowBubble) {
        bubble = "<empty bubble>";
    }
    const bool named = !IsBlank(StepName);
    std::string summary;
    if (named) {
        summary = StepName;
        if (!bubble.empty()) summary += ' ';
    }
    summary += bubble;
    // A step without a task reads without empty brackets.
    if (const std::optional<std::string> task = GetTaskSummary()) {
        // The task brings its own leading space: "Intro", "Hi" and a click on Play give Intro "Hi"
        // (Click on Play). With nothing before it, it stands bare.
        summary += !named && bubble.empty() ? *task : " (" + *task + ")";
    }
    return summary.empty() ? std::string("Empty step") : summary;
}

} // namespace quarnis
