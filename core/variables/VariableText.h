#pragma once
// The text of a variable's value: booleans "True"/"False"; integers in the general format and floats
// with two decimals ("0.00"), both in the current culture; text as it is; vectors as "(x, y[, z])"
// with one decimal each in the invariant culture; float ranges as "[L: lower ] [U: upper ]" with the
// general float format of the current culture. A format string applies to numbers and range limits
// and is ignored for the other kinds.

#include "core/variables/FloatRange.h"

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quarnis::VariableText {

inline std::string Of(bool value, std::string_view = {}) { return value ? "True" : "False"; }
inline std::string Of(std::int32_t value, std::string_view format = {}) {
    return base::runtime::FormatNumber(value, format);
}
inline std::string Of(std::floating_point auto value, std::string_view format = {}) {
    return base::runtime::FormatNumber(value, format.empty() ? std::string_view("0.00") : format);
}
inline std::string Of(const std::string& value, std::string_view = {}) { return value; }
// "(x, y, ...)" with one decimal, built piece by piece: g++ 12 reports a false overlap in a chained `+`
// when optimising.
inline std::string Components(std::initializer_list<float> values) {
    const auto& invariant = base::runtime::CultureInfo::Invariant();
    std::string text(1, '(');
    for (float v : values) {
        if (text.size() > 1) text += ", ";
        text += base::runtime::FormatNumber(v, "F1", invariant);
    }
    text += ')';
    return text;
}
inline std::string Of(const engine::Vector2& value, std::string_view = {}) { return Components({value.x, value.y}); }
inline std::string Of(const engine::Vector3& value, std::string_view = {}) {
    return Components({value.x, value.y, value.z});
}
inline std::string Of(const FloatRange& value, std::string_view format = {}) {
    return "[L: " + base::runtime::FormatNumber(value.LowerLimit, format) +
           " ] [U: " + base::runtime::FormatNumber(value.UpperLimit, format) + " ]";
}

} // namespace quarnis::VariableText
