#pragma once
// The types remote battle-pass data may name: seasons and the rewards of their tiers.

#include "persistence/storage/TypeAllowList.h"

namespace quarnis {

TypeAllowList BattlePassAllowList();

} // namespace quarnis
