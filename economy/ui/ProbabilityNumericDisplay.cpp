/*
 * Writes a reward display's normalized probability into a label, scaled back up to a percentage.
 */
#include "economy/ui/ProbabilityNumericDisplay.h"

#include "economy/ui/RandomRewardDefinitionDisplay.h"

#include <algorithm>
#include <string>

namespace quarnis {

void ProbabilityNumericDisplay::UpdateDisplay(const RandomRewardDefinitionDisplay& display) {
    engine::RichTextLabel* label = ProbabilityText.Get();
    if (label == nullptr) return;
    std::string text = RandomRewardDefinitionDisplay::PercentageText(display.NormalizedProbability() * 100.0f);
    // The text is formatted in the current culture, which may use a decimal comma: "12,5 %"
    // becomes "12.5 %".
    std::replace(text.begin(), text.end(), ',', '.');
    label->SetText(std::move(text));
}

} // namespace quarnis
