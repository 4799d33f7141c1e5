#pragma once
// The text a log facade writes for a message of any type: "Null" for an absent one, numbers in the
// invariant culture, otherwise the value's own text.

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/runtime/CultureInfo.h"
#include "base/runtime/NumberFormat.h"
#include "core/text/ClassName.h"

namespace quarnis {

inline constexpr std::string_view NullLogText = "Null";

template <class T>
std::string LogString(const T& message);

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

} // namespace detail

template <class T>
std::string LogString(const T& message) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return std::string(NullLogText);
    } else if constexpr (std::is_convertible_v<const V&, const char*>) {
        const char* text = message;
        return text ? std::string(text) : std::string(NullLogText);
    } else if constexpr (std::is_pointer_v<V> || detail::IsSmartPointer<V>::value) {
        return message ? LogString(*message) : std::string(NullLogText);
    } else if constexpr (detail::IsOptional<V>::value) {
        return message ? LogString(*message) : std::string(NullLogText);
    } else if constexpr (std::is_constructible_v<base::runtime::FormatArg, const V&>) {
        // Numbers, bools, texts and values with ToString().
        return base::runtime::FormatArg(message).Format({}, base::runtime::CultureInfo::Invariant());
    } else if constexpr (requires(std::ostream & out) { out << message; }) {
        std::ostringstream out;
        out << message;
        return out.str();
    } else {
        return ShortClassName(typeid(message));
    }
}

} // namespace quarnis
