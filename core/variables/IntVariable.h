#pragma once
// A variable asset holding a 32-bit integer; its text is in the current culture.

#include "core/variables/AVariable.h"

#include <cstdint>
#include <string_view>

namespace quarnis {

class IntVariable : public AVariable<std::int32_t> {
public:
    static constexpr std::string_view FileName = "IntVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/Int";

    IntVariable() = default;
};

} // namespace quarnis
