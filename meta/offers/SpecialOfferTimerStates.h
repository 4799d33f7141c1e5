#pragma once
// The ladder's views take timer states up to Expired; anything above is an argument error.

#include "economy/timers/TimerState.h"

#include <stdexcept>

namespace quarnis {

struct SpecialOfferTimerStates {
    // std::out_of_range naming "newState" for a state above Expired.
    static void Check(TimerState state) {
        if (static_cast<int>(state) > static_cast<int>(TimerState::Expired))
            throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'newState')");
    }
};

} // namespace quarnis
