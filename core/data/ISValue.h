#pragma once
// A number kept only as scrambled words. A concept rather than a virtual base, so that the scrambled
// types stay plain small values that can replace numbers in fields and arithmetic.

#include <concepts>

namespace quarnis::Vanto::DataStructures::Protected {

template <class S, class T>
concept ISValue = requires(S s, const S cs, T v) {
    s.SetValue(v);
    { cs.Value() } -> std::same_as<T>;
    s.Dispose();
};

} // namespace quarnis::Vanto::DataStructures::Protected
