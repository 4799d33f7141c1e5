#pragma once
// Which way a delta bar's last change went.

namespace quarnis {

enum class BarMode { Increasing = 0, Decreasing = 1 };

} // namespace quarnis
