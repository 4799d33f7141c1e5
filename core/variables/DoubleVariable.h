#pragma once
// A variable asset holding a double; its text has two decimals in the current culture.

#include "core/variables/AVariable.h"

#include <string_view>

namespace quarnis {

class DoubleVariable : public AVariable<double> {
public:
    static constexpr std::string_view FileName = "DoubleVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Double";

    DoubleVariable() = default;
};

} // namespace quarnis
