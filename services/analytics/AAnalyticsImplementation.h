#pragma once
// An analytics provider behind the analytics service: it says whether it may be used, announces every
// change of that, and takes the service's eight operations (it is never registered itself). Its
// initialisation may span frames.

#include "services/analytics/AvailabilityState.h"
#include "services/records/IAnalytics.h"

#include "base/signals/Signal.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/routines/Routine.h"

namespace quarnis {

class AAnalyticsImplementation : public engine::ScriptBehaviour, public IAnalytics {
public:
    using AvailabilitySignal = base::signals::Signal<AvailabilityState>;

    AvailabilitySignal& AvailabilityStateChangeSignal() { return _availabilityStateChangeSignal; }

    virtual AvailabilityState Availability() const = 0;
    // Run once by the analytics service's loading; the base ends at once.
    virtual engine::Routine Initialize();

    template <class V>
    void Fields(V&) {}

protected:
    AAnalyticsImplementation() = default;

private:
    AvailabilitySignal _availabilityStateChangeSignal;
};

} // namespace quarnis
