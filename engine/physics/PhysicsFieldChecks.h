#pragma once
// Checks of physics fields as they are read from a file: a value out of range is an AssetFormatError
// naming the file, the object and the field. Other visitors (writers, copies) pass through.

#include "engine/math/Vector2.h"

#include <cmath>
#include <string>
#include <string_view>

namespace engine::physics_fields {

// Finite and not negative in either part.
inline bool IsValidSize(Vector2 size) {
    return size.x >= 0.0f && size.y >= 0.0f && std::isfinite(size.x) && std::isfinite(size.y);
}

template <class V>
constexpr bool IsReader = requires(V& v) {
    v.Fail(std::string());
};

template <class V>
void RequireNonNegative(V& v, std::string_view name, float value) {
    if constexpr (IsReader<V>) {
        if (!(value >= 0.0f)) {
            typename V::FieldScope scope(v, name);
            v.Fail("must be a number of 0 or more");
        }
    }
}

template <class V>
void RequireNonNegative(V& v, std::string_view name, Vector2 value) {
    if constexpr (IsReader<V>) {
        if (!IsValidSize(value)) {
            typename V::FieldScope scope(v, name);
            v.Fail("must have no negative part");
        }
    }
}

template <class V>
void RequireFinite(V& v, std::string_view name, Vector2 value) {
    if constexpr (IsReader<V>) {
        if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
            typename V::FieldScope scope(v, name);
            v.Fail("must be a finite number");
        }
    }
}

} // namespace engine::physics_fields
