#pragma once
// The mode of a run.

namespace quarnis {

enum class GameModeType { None = 0, Classic = 1, DailyTask = 2, Test = 3 };

} // namespace quarnis
