/*
 * Finds the term by a linear scan, so intervals belong in rising order of ceiling: with 0.1, 0.5
 * and 1.0, a chance of 0.3 gets the second.
 */
#include "economy/ui/ProbabilityIntervalTranslator.h"

namespace quarnis {

std::string ProbabilityIntervalTranslator::GetTermForProbability(float normalizedProbability) const {
    for (const auto& interval : ProbabilityIntervals) {
        if (interval.ProbabilityCeil >= normalizedProbability) return interval.LocalizationTerm;
    }
    return DefaultTerm;
}

} // namespace quarnis
