#pragma once
// The difficulties a world is played on.

namespace quarnis {

enum class Difficulty { Normal = 0, Hard = 1 };

} // namespace quarnis
