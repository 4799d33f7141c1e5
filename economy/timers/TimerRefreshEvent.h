#pragma once
// What a refresh signal of the timer service reports. GlobalRefresh comes once after a periodic check
// that expired timers and carries no timer.

namespace quarnis {

enum class TimerRefreshEvent { GlobalRefresh = 0, Added = 1, Updated = 2, Expired = 3, Disposed = 4 };

} // namespace quarnis
