#pragma once
// A variable asset holding a 2D vector; its text is "(x, y)" with one decimal each, in any culture.

#include "core/variables/AVariable.h"
#include "engine/math/Vector2.h"

#include <string_view>

namespace quarnis {

class Vector2Variable : public AVariable<engine::Vector2> {
public:
    static constexpr std::string_view FileName = "Vector2Var";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Vector2";

    Vector2Variable() = default;
};

} // namespace quarnis
