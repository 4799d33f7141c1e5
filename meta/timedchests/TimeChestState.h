#pragma once
// What a timed chest slot that holds a chest shows. Stored by number.

namespace quarnis {

enum class TimeChestState { NotRunning = 0, Running = 1, ReadyToClaim = 2, InstantClaim = 3, EmptySlot = 4 };

} // namespace quarnis
