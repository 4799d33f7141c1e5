/*
 * Passes the display's normalized probability, a fraction and not a percentage, through the
 * translator and sets the returned term on the label.
 */
#include "economy/ui/ProbabilityVerbalDisplay.h"

#include "economy/ui/RandomRewardDefinitionDisplay.h"

namespace quarnis {

void ProbabilityVerbalDisplay::UpdateDisplay(const RandomRewardDefinitionDisplay& display) {
    platform::localisation::LabelLocalizer* label = LocalizedProbability.Get();
    if (label == nullptr || !ProbabilityTranslator) return;
    label->SetTerm(ProbabilityTranslator->GetTermForProbability(display.NormalizedProbability()));
}

} // namespace quarnis
