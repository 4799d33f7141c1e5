#pragma once
// The texts the designers' step editor shows around a step: the titles of its entry and exit sections
// and the label and warning of its spotlight targets list.

#include "view/tutorials/ATutorialStep.h"

#include <optional>
#include <string>

namespace quarnis {

struct TutorialStepEditorTexts {
    // "OnEnter (n)" and "OnExit (n)": n counts the entries of the hide, show and action lists.
    static std::string OnEnterTitle(const ATutorialStep& step);
    static std::string OnExitTitle(const ATutorialStep& step);

    // "Additional Spotlight Targets" for click and drag steps, whose own targets join the spotlight,
    // "Spotlight Targets" otherwise.
    static std::string SpotlightTargetsLabel(const ATutorialStep& step);
    // Why the spotlight targets list needs a look, or none: another step type with an empty list, or a
    // click or drag step listing its own target. The list is empty without entries or with a missing
    // first entry.
    static std::optional<std::string> SpotlightTargetsWarning(const ATutorialStep& step);
};

} // namespace quarnis
