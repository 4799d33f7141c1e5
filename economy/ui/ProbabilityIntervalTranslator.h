#pragma once
// Translates a probability by intervals: the term of the first interval, in order, whose ceiling is at
// least the probability; the default term when none is.

#include "economy/ui/AProbabilityTranslator.h"

#include <string>
#include <vector>

namespace quarnis {

struct ProbabilityInterval {
    float ProbabilityCeil = 1.0f;
    std::string LocalizationTerm;

    template <class V>
    void Fields(V& v) {
        v("ProbabilityCeil", ProbabilityCeil);
        v("LocalizationTerm", LocalizationTerm);
    }
};

class ProbabilityIntervalTranslator : public AProbabilityTranslator {
public:
    std::string DefaultTerm;
    std::vector<ProbabilityInterval> ProbabilityIntervals{ProbabilityInterval{}};

    std::string GetTermForProbability(float normalizedProbability) const override;

    template <class V>
    void Fields(V& v) {
        AProbabilityTranslator::Fields(v);
        v("DefaultTerm", DefaultTerm);
        v("ProbabilityIntervals", ProbabilityIntervals);
    }
};

} // namespace quarnis
