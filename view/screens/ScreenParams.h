#pragma once
// The parameter list of a screen change: values of any type, handed to the new screen's PrepareScreen.

#include "view/behaviours/ObjectValue.h"

#include <vector>

namespace quarnis {

using ScreenParams = std::vector<ObjectValue>;

} // namespace quarnis
