#pragma once
// A variable asset holding a boolean; its text is "True" or "False".

#include "core/variables/AVariable.h"

#include <string_view>

namespace quarnis {

class BoolVariable : public AVariable<bool> {
public:
    static constexpr std::string_view FileName = "BoolVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Bool";

    BoolVariable() = default;
};

} // namespace quarnis
