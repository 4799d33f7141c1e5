#pragma once
// A variable asset holding a FloatRange; its text is "[L: lower ] [U: upper ]" with each limit in the
// general format of the current culture, or in the given format.

#include "core/variables/AVariable.h"
#include "core/variables/FloatRange.h"

#include <string_view>

namespace quarnis {

class FloatRangeVariable : public AVariable<FloatRange> {
public:
    static constexpr std::string_view FileName = "FloatRangeVar";
    static constexpr std::string_view MenuPath = "Vanto/Variables/FloatRange";

    FloatRangeVariable() = default;
};

} // namespace quarnis
