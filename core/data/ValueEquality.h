#pragma once
// The value equality that decides whether storing a value counts as a change: exact for booleans,
// integers and text; for floats exact except that NaN equals NaN (and 0 equals -0); vectors component
// by component with the float rule; shared objects equal when they are the same object or, both
// present, by their own equality; two empty references equal, an empty and a present one not.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>

namespace quarnis {

template <class T>
struct ValueEquality {
    static bool Equals(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }
};

template <class T>
struct ValueEquality<std::shared_ptr<T>> {
    static bool Equals(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
        if (a == b) return true;
        if (a == nullptr || b == nullptr) return false;
        if constexpr (std::equality_comparable<T>) {
            return *a == *b;
        } else {
            return false;
        }
    }
};

template <>
struct ValueEquality<engine::Vector2> {
    static bool Equals(const engine::Vector2& a, const engine::Vector2& b) {
        return ValueEquality<float>::Equals(a.x, b.x) && ValueEquality<float>::Equals(a.y, b.y);
    }
};

template <>
struct ValueEquality<engine::Vector3> {
    static bool Equals(const engine::Vector3& a, const engine::Vector3& b) {
        return ValueEquality<float>::Equals(a.x, b.x) && ValueEquality<float>::Equals(a.y, b.y) &&
               ValueEquality<float>::Equals(a.z, b.z);
    }
};

template <class T>
bool ValueEquals(const T& a, const T& b) {
    return ValueEquality<T>::Equals(a, b);
}

} // namespace quarnis
