#pragma once
// A variable asset holding a text; its text is the value itself.

#include "core/variables/AVariable.h"

#include <string>
#include <string_view>

namespace quarnis {

class StringVariable : public AVariable<std::string> {
public:
    static constexpr std::string_view FileName = "StringVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/String";

    StringVariable() = default;
};

} // namespace quarnis
