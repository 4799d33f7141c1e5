#pragma once
// How a game tutorial step marks its click target. Stored by number.

namespace quarnis {

enum class TutorialHighlightType : int { RectangularCorners = 0, CircularBorder = 1, None = 2 };

} // namespace quarnis
