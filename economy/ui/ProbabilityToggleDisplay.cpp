/*
 * Drives the toggle from the display's random flag, not from its probability, so a random reward
 * with a chance of 1 still switches it on.
 */
#include "economy/ui/ProbabilityToggleDisplay.h"

#include "economy/ui/RandomRewardDefinitionDisplay.h"

namespace quarnis {

void ProbabilityToggleDisplay::UpdateDisplay(const RandomRewardDefinitionDisplay& display) {
    if (AToggleableBehaviour* toggle = ProbabilityToggle.Get()) toggle->SetState(!display.IsRandomTurnedOff());
}

} // namespace quarnis
