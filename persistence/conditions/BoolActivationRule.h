#pragma once
// Whether a bool condition holds on its value or on the opposite.

namespace quarnis {

enum class BoolActivationRule { IsTrue = 0, IsFalse = 1 };

} // namespace quarnis
