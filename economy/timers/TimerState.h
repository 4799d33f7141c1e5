#pragma once
// The state of a followed timer. Active means Running or Paused.

namespace quarnis {

enum class TimerState { Undefined = 0, NotRunning = 1, Running = 2, Paused = 3, Expired = 4 };

} // namespace quarnis
