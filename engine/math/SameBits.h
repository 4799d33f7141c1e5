#pragma once
// Whether two values hold the same bits: unlike ==, -0 and 0 differ and a NaN equals itself. For kept
// results that must be worked out again whenever an input changes at all. Only for values without
// padding (vectors, quaternions).

#include <cstring>
#include <type_traits>

namespace engine {

template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "SameBits compares the bytes of a value");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace engine
