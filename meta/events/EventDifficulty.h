#pragma once
// How hard an event is, as the events screen shows it in stars.

namespace quarnis {

enum class EventDifficulty { VeryEasy = 0, Easy = 1, Medium = 2, Hard = 3, VeryHard = 4 };

} // namespace quarnis
