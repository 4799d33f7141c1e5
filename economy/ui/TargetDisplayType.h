#pragma once
// Which display's changes a reward display action follows.

namespace quarnis {

enum class TargetDisplayType { RewardDefinition = 0, RewardInstance = 1, Both = 2 };

} // namespace quarnis
