#pragma once
// A growable parameter array: it is the list it builds, so it goes to LogEvent as it is.

#include "services/records/AnalyticsParameter.h"

namespace quarnis {

class AnalyticsParamsBuilder : public AnalyticsParameters {
public:
    using AnalyticsParameters::AnalyticsParameters;

    // Appends the parameters in order, absent entries included.
    AnalyticsParamsBuilder& AddMultiple(const AnalyticsParameters& parameters) {
        insert(end(), parameters.begin(), parameters.end());
        return *this;
    }
};

} // namespace quarnis
