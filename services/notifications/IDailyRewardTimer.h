#pragma once
// The daily reward's timer as the notifications see it: whether it runs and how long it has left. The
// daily rewards implement it; until a service is registered under it, the daily reminder asks for no
// schedule.

#include "core/services/IService.h"

#include "base/runtime/TimeSpan.h"

namespace quarnis {

class IDailyRewardTimer : public IService {
public:
    virtual bool IsDailyTimerRunning() = 0;
    virtual base::runtime::TimeSpan DailyTimerRemaining() = 0;
};

} // namespace quarnis
