#pragma once
// Where a stage reward stands in the list of claims, which are made in order.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class StageRewardState { Unclaimed = 0, NextClaimable = 1, ReadyToClaim = 2, Claimed = 3 };
PLATFORM_REFLECT_ENUM(StageRewardState, Unclaimed, NextClaimable, ReadyToClaim, Claimed);

} // namespace quarnis
