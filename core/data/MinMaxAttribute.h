#pragma once
// The slider range the inspector offers for a MinMaxPair field; nothing reads it at run time.

namespace quarnis::Vanto::DataStructures::MinMax {

struct MinMaxAttribute {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr MinMaxAttribute(float min, float max) : Min(min), Max(max) {}
};

} // namespace quarnis::Vanto::DataStructures::MinMax
