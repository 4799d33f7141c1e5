#pragma once
// Which way a bar's fill grows.

namespace quarnis {

enum class BarFillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

} // namespace quarnis
