#pragma once
// Enum reflection: the values of an enum in order of their underlying value, and their names.
// One line beside the enum, in the enum's namespace (PLATFORM_REFLECT_NESTED_ENUM inside a class for
// an enum nested in it):
//
//     enum class Kind { A, B = 5, C = 2 };
//     PLATFORM_REFLECT_ENUM(Kind, A, B, C);
//
// Values: A, C, B (sorted by underlying value; equal values keep their listed order, and a value's
// name is its first listed name).

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base::runtime {

template <class E>
class EnumInfo {
public:
    // `names` is the stringised list "A, B, C" matching `values` one for one.
    EnumInfo(std::string_view names, std::initializer_list<E> values) {
        std::size_t start = 0;
        for (E value : values) {
            std::size_t comma = names.find(',', start);
            std::string_view name =
                names.substr(start, comma == std::string_view::npos ? names.size() - start : comma - start);
            start = comma == std::string_view::npos ? names.size() : comma + 1;
            // Kept sorted as they come: a value goes after every listed value not greater than it.
            std::size_t at = _values.size();
            while (at > 0 && Underlying(value) < Underlying(_values[at - 1])) --at;
            _values.insert(_values.begin() + static_cast<std::ptrdiff_t>(at), value);
            _names.insert(_names.begin() + static_cast<std::ptrdiff_t>(at), std::string(Trim(name)));
        }
    }

    const std::vector<E>& Values() const { return _values; }
    const std::vector<std::string>& Names() const { return _names; }

    // Empty for a value that is not listed.
    std::string_view NameOf(E value) const {
        for (std::size_t i = 0; i < _values.size(); ++i) {
            if (_values[i] == value) return _names[i];
        }
        return {};
    }
    bool TryParse(std::string_view name, E& out) const {
        for (std::size_t i = 0; i < _names.size(); ++i) {
            if (_names[i] == name) {
                out = _values[i];
                return true;
            }
        }
        return false;
    }

private:
    static auto Underlying(E e) { return static_cast<std::underlying_type_t<E>>(e); }
    static std::string_view Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    }

    std::vector<E> _values;
    std::vector<std::string> _names;
};

// Found by argument-dependent look-up of the function the registration macro defines.
template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires {
    PlatformEnumInfo(static_cast<E*>(nullptr));
};

template <ReflectedEnum E>
const EnumInfo<E>& Enum() {
    return PlatformEnumInfo(static_cast<E*>(nullptr));
}
template <ReflectedEnum E>
const std::vector<E>& EnumValues() {
    return Enum<E>().Values();
}
template <ReflectedEnum E>
const std::vector<std::string>& EnumNames() {
    return Enum<E>().Names();
}
template <ReflectedEnum E>
std::string_view EnumName(E value) {
    return Enum<E>().NameOf(value);
}
template <ReflectedEnum E>
bool TryParseEnum(std::string_view name, E& out) {
    return Enum<E>().TryParse(name, out);
}

} // namespace base::runtime

#define PLATFORM_ENUM_INFO_BODY_(E, ...)                                                                               \
    {                                                                                                                  \
        using enum E;                                                                                                  \
        static const ::base::runtime::EnumInfo<E> info(#__VA_ARGS__, {__VA_ARGS__});                                   \
        return info;                                                                                                   \
    }
#define PLATFORM_REFLECT_ENUM(E, ...)                                                                                  \
    [[maybe_unused]] inline const ::base::runtime::EnumInfo<E>& PlatformEnumInfo(E*)                                   \
        PLATFORM_ENUM_INFO_BODY_(E, __VA_ARGS__) static_assert(true)
#define PLATFORM_REFLECT_NESTED_ENUM(E, ...)                                                                           \
    [[maybe_unused]] friend const ::base::runtime::EnumInfo<E>& PlatformEnumInfo(E*)                                   \
        PLATFORM_ENUM_INFO_BODY_(E, __VA_ARGS__) static_assert(true)
