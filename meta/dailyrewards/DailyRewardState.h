#pragma once
// How a day of the daily rewards looks: still to come, the one to claim now, or claimed.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class DailyRewardState { NotClaimed = 0, ReadyToClaim = 1, Claimed = 2 };
PLATFORM_REFLECT_ENUM(DailyRewardState, NotClaimed, ReadyToClaim, Claimed);

} // namespace quarnis
