#pragma once
// A float range set in the inspector (spawn delays, speeds...).

namespace quarnis::Vanto::DataStructures::MinMax {

struct MinMaxPair {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr MinMaxPair() = default;
    constexpr MinMaxPair(float min, float max) : Min(min), Max(max) {}

    // The lower end is tested first: with Min > Max every value gives Min.
    constexpr float Clamp(float v) const { return v < Min ? Min : (v > Max ? Max : v); }
    // The upper end is tested first: with Min > Max every value gives Max.
    constexpr float Limit(float v) const { return v > Max ? Max : (v < Min ? Min : v); }
    // From the engine's global generator, both ends included.
    float RandomValue() const;
    constexpr float Length() const { return Max - Min; }

    template <class V>
    void Fields(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

} // namespace quarnis::Vanto::DataStructures::MinMax
