#pragma once
// A variable asset holding a 3D vector; its text is "(x, y, z)" with one decimal each, in any culture.

#include "core/variables/AVariable.h"
#include "engine/math/Vector3.h"

#include <string_view>

namespace quarnis {

class Vector3Variable : public AVariable<engine::Vector3> {
public:
    static constexpr std::string_view FileName = "Vector3Var";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Vector3";

    Vector3Variable() = default;
};

} // namespace quarnis
