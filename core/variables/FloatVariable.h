#pragma once
// A variable asset holding a float; its text has two decimals in the current culture.

#include "core/variables/AVariable.h"

#include <string_view>

namespace quarnis {

class FloatVariable : public AVariable<float> {
public:
    static constexpr std::string_view FileName = "FloatVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Float";

    FloatVariable() = default;
};

} // namespace quarnis
