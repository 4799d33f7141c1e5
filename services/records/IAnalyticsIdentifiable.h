#pragma once
// A definition that analytics reports by its id text: items, talents, skills and units.

#include "services/records/AnalyticsID.h"

namespace quarnis {

class IAnalyticsIdentifiable {
public:
    virtual ~IAnalyticsIdentifiable() = default;
    virtual const quarnis::AnalyticsID& AnalyticsID() const = 0;
    virtual void SetAnalyticsID(quarnis::AnalyticsID id) = 0;
};

} // namespace quarnis
