#pragma once
// Culture-aware number text: standard formats ("G", "F1", "N0", "D2", "P1", "C", "E",
// "X", "R") and custom digit patterns ("0", "0.00", "0.##########", "#,##0", "0%"), composite texts
// ("{0}", "{1:D2}", "{0,5}") and number parsing with NumberStyles.
//
// Rounding: a double is first taken to 15 significant digits and a float to 7 (as the general and
// custom formats ask), then "F", "N", "P", "E" and the custom patterns round that decimal text half away
// from zero, so 2.675 with "F2" gives "2.68" and 0.125 gives "0.13". A result that rounds to zero is
// written without a minus sign.

#include "base/runtime/CultureInfo.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace base::runtime {

// Formats a double, float or integer; an unknown or misapplied specifier ("D2" on a double) throws
// std::invalid_argument("Format specifier was invalid.").
std::string FormatNumber(double value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Current());
std::string FormatNumber(float value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Current());
std::string FormatNumber(std::int64_t value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Current());
std::string FormatNumber(std::int32_t value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Current());
std::string FormatNumber(std::uint64_t value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Current());
std::string FormatNumber(std::uint32_t value, std::string_view format = {},
                         const CultureInfo& culture = CultureInfo::Current());

// One argument of a composite text: a number, a text, a bool ("True"/"False") or any object with a
// `ToString(format, culture)`, `ToString(format)` or `ToString()` member. It refers to the caller's value, so
// it lives only for the call.
class FormatArg {
public:
    FormatArg(bool value) : _kind(Kind::Bool), _int(value ? 1 : 0) {}
    FormatArg(char value) : _kind(Kind::Char), _int(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            _kind = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            _int = static_cast<std::int64_t>(value);
        } else {
            _kind = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            _uint = static_cast<std::uint64_t>(value);
        }
    }
    FormatArg(float value) : _kind(Kind::Float), _float(value) {}
    FormatArg(double value) : _kind(Kind::Double), _double(value) {}
    FormatArg(const char* value) : _kind(Kind::Text), _text(value == nullptr ? "" : value) {}
    FormatArg(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArg(const std::string& value) : _kind(Kind::Text), _text(value) {}
    template <class T>
        requires(
            requires(const T& t, std::string_view f) {
                { t.ToString(f) } -> std::convertible_to<std::string>;
            } ||
            requires(const T& t) {
                { t.ToString() } -> std::convertible_to<std::string>;
            })
    FormatArg(const T& value) : _kind(Kind::Object), _object(&value), _thunk(&Thunk<T>) {}

    // The argument's text with a format (empty for the plain text) in the culture.
    std::string Format(std::string_view format, const CultureInfo& culture) const;

private:
    enum class Kind { Bool, Char, Int32, Int64, UInt32, UInt64, Float, Double, Text, Object };
    using ThunkFn = std::string (*)(const void*, std::string_view, const CultureInfo&);

    template <class T>
    static std::string Thunk(const void* object, std::string_view format, const CultureInfo& culture) {
        const T& value = *static_cast<const T*>(object);
        if constexpr (requires { value.ToString(format, culture); })
            return value.ToString(format, culture);
        else if constexpr (requires { value.ToString(format); })
            return value.ToString(format);
        else
            return value.ToString();
    }

    Kind _kind;
    union {
        std::int64_t _int = 0;
        std::uint64_t _uint;
        float _float;
        double _double;
    };
    std::string_view _text;
    const void* _object = nullptr;
    ThunkFn _thunk = nullptr;
};

// "{index[,alignment][:format]}" items replaced by the arguments' texts, "{{" and "}}" for braces. An
// index outside the arguments or a malformed item throws std::invalid_argument.
std::string FormatCompositeArgs(const CultureInfo& culture, std::string_view text, std::span<const FormatArg> args);

template <class... Args>
std::string FormatComposite(const CultureInfo& culture, std::string_view text, const Args&... args) {
    const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(false)};
    return FormatCompositeArgs(culture, text, std::span<const FormatArg>(list, sizeof...(Args)));
}

template <class... Args>
std::string FormatComposite(std::string_view text, const Args&... args) {
    return FormatComposite(CultureInfo::Current(), text, args...);
}

// What a number text may contain.
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Currency = Number | AllowParentheses | AllowCurrencySymbol,
    Any = Currency | AllowExponent,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// Parse with the culture's separators (invariant by default). A double out of range reads as an
// infinity; an integer out of range, or any text the styles do not allow, fails.
bool TryParseDouble(std::string_view text, double& out, const CultureInfo& culture = CultureInfo::Invariant(),
                    NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
bool TryParseInt64(std::string_view text, std::int64_t& out, const CultureInfo& culture = CultureInfo::Invariant(),
                   NumberStyles styles = NumberStyles::Integer);
bool TryParseInt32(std::string_view text, std::int32_t& out, const CultureInfo& culture = CultureInfo::Invariant(),
                   NumberStyles styles = NumberStyles::Integer);

} // namespace base::runtime
