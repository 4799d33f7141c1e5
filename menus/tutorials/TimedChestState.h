#pragma once
// The state of a timed chest slot a tutorial points at. Stored by number.

namespace quarnis {

enum class TimedChestState : int { Empty = 0, Closed = 1, Running = 2, Claimable = 3 };

} // namespace quarnis
