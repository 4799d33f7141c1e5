#pragma once
// A daily task's state in the current period: Locked while it is not the current task, then Ready
// until its starts are used up, then Completed.

namespace quarnis {

enum class DailyTaskState { Locked = 0, Ready = 1, Completed = 2 };

} // namespace quarnis
