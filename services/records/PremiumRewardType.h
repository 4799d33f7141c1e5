#pragma once
// The track of a battle-pass tier reward: the free one or the one of the bought pass.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class PremiumRewardType { Free = 0, Pass = 1 };
PLATFORM_REFLECT_ENUM(PremiumRewardType, Free, Pass);

} // namespace quarnis
