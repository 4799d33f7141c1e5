#pragma once
// One analytics parameter: a name and exactly one value, a 32-bit or 64-bit integer, a double or a
// text. A 32-bit value stays 32-bit here; the providers widen it. Values of any other type (a bool, a
// float, an enum, another integer) would silently become one of the four, so they do not compile.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quarnis {

// A value that would convert to one of the four kinds without saying so.
template <class T>
concept UnsupportedAnalyticsValue =
    (std::is_arithmetic_v<std::remove_cvref_t<T>> ||
     std::is_enum_v<std::remove_cvref_t<T>>)&&!std::same_as<std::remove_cvref_t<T>, std::int32_t> &&
    !std::same_as<std::remove_cvref_t<T>, std::int64_t> && !std::same_as<std::remove_cvref_t<T>, double>;

class AnalyticsParameter {
public:
    using ValueType = std::variant<std::int32_t, std::int64_t, double, std::string>;

    AnalyticsParameter(std::string name, std::int32_t value) : ParameterName(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, std::int64_t value) : ParameterName(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, double value) : ParameterName(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, std::string value) : ParameterName(std::move(name)), Value(std::move(value)) {}
    template <UnsupportedAnalyticsValue T>
    AnalyticsParameter(std::string name, T value) = delete;

    bool operator==(const AnalyticsParameter&) const = default;

    std::string ParameterName;
    ValueType Value;
};

// A parameter array; an absent entry (a parameter that does not apply, such as the time in game of a
// user who is not tracked) is dropped by the providers.
using AnalyticsParameters = std::vector<std::optional<AnalyticsParameter>>;

} // namespace quarnis
