#pragma once
// The display text of a progress value, e.g. the label of a fill tween.

#include <functional>
#include <string>

namespace quarnis {

using ProgressTextFormatter = std::function<std::string(float progress)>;

} // namespace quarnis
