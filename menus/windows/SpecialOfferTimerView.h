#pragma once
// The timer view of an offer; it adds nothing to the timer view.

#include "economy/timers/TimerView.h"

namespace quarnis {

class SpecialOfferTimerView : public TimerView {};

} // namespace quarnis
