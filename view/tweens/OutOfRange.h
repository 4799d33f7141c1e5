#pragma once
// The error of an enumeration value outside its list (designer data can hold any number), naming the
// parameter it came in.

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarnis {

[[noreturn]] inline void ThrowOutOfRange(std::string_view parameter) {
    std::string message = "Specified argument was out of the range of valid values. (Parameter '";
    message += parameter;
    message += "')";
    throw std::out_of_range(message);
}

// The value when it is one of the `count` values from 0, else the error.
template <class E>
E CheckedEnum(E value, int count, std::string_view parameter) {
    const int n = static_cast<int>(value);
    if (n < 0 || n >= count) ThrowOutOfRange(parameter);
    return value;
}

} // namespace quarnis
