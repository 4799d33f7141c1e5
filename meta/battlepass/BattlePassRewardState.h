#pragma once
// The state of one side of a tier in the battle pass window; the names are the cells' state presets.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class BattlePassRewardState { Locked = 0, ReadyToClaim = 1, Claimed = 2 };
PLATFORM_REFLECT_ENUM(BattlePassRewardState, Locked, ReadyToClaim, Claimed);

} // namespace quarnis
