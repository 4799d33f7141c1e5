/*
 * Builds the step editor's titles, label and warning from a step's fields alone, without changing
 * the step. Label and warning share the same test for click steps, so they agree on which steps
 * bring spotlight targets of their own.
 */
#include "view/tutorials/TutorialStepEditorTexts.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace quarnis {

namespace {

std::string Title(const char* section, std::size_t count) {
    return std::string(section) + " (" + std::to_string(count) + ")";
}

// A click with an expiry is a click step too: its click target joins the spotlight the same way.
bool IsClickStep(const ATutorialStep& step) {
    return step.IsButtonClickStep() || step.StepType == TutorialStepType::ClickButtonWithExpiration;
}

bool Lists(const ATutorialStep::References& list, const std::shared_ptr<ATutorialSceneObjectReference>& reference) {
    // Compares by pointer, so only the very same asset object counts as listed. An unset reference
    // is never listed, even when the list has empty entries.
    return reference && std::find(list.begin(), list.end(), reference) != list.end();
}

} // namespace

std::string TutorialStepEditorTexts::OnEnterTitle(const ATutorialStep& step) {
    // Entries are counted whether or not they are set: one to hide, two to show and no action give
    // "OnEnter (3)".
    return Title("OnEnter", step.HideOnEnter.size() + step.ShowOnEnter.size() + step.ExecuteOnEnter.size());
}

std::string TutorialStepEditorTexts::OnExitTitle(const ATutorialStep& step) {
    return Title("OnExit", step.HideOnExit.size() + step.ShowOnExit.size() + step.ExecuteOnExit.size());
}

std::string TutorialStepEditorTexts::SpotlightTargetsLabel(const ATutorialStep& step) {
    const std::string label = "Spotlight Targets";
    return IsClickStep(step) || step.IsDragStep() ? "Additional " + label : label;
}

std::optional<std::string> TutorialStepEditorTexts::SpotlightTargetsWarning(const ATutorialStep& step) {
    const ATutorialStep::References& targets = step.AdditionalSpotlightTargets;
    // Drag and click steps return from their own branches, so an empty list draws no warning for
    // them.
    if (step.IsDragStep()) {
        if (Lists(targets, step.DragFrom) || Lists(targets, step.DragTo))
            return "Drag From and Drag To become Spotlight Targets automatically, adding them manually is "
                   "unnecessary.";
        return std::nullopt;
    }
    if (IsClickStep(step)) {
        if (Lists(targets, step.ClickTarget))
            return "Click Target becomes a Spotlight Target automatically, adding it manually is unnecessary.";
        return std::nullopt;
    }
    // Only the first entry is looked at: an unset first entry warns even if a later one is set,
    // and unset later entries go unnoticed.
    if (targets.empty() || !targets.front()) return "At least one spotlight target is required for this step type.";
    return std::nullopt;
}

} // namespace quarnis
