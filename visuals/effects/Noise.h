#pragma once
// Seeded 3D simplex noise: smooth values in about -1..1 over space, the same for the same seed on
// every device. Seeds whose four bytes XOR to the same value give the same noise; seed 0 is the
// reference permutation itself.

#include "engine/math/Vector3.h"

#include <array>

namespace quarnis {

class Noise {
public:
    static constexpr int RandomSize = 256;
    static constexpr double F3 = 1.0 / 3.0;
    static constexpr double G3 = 1.0 / 6.0;
    // The 2D and 4D skew constants; only the 3D noise is evaluated.
    static constexpr double F2 = 0.36602540378443864676;
    static constexpr double G2 = 0.21132486540518711775;
    static constexpr double F4 = 0.30901699437494742410;
    static constexpr double G4 = 0.13819660112501051518;

    // The reference permutation of 0..255 of improved gradient noise.
    static const std::array<int, RandomSize> Source;
    // The twelve edge gradients, in the reference order.
    static const std::array<std::array<int, 3>, 12> Grad3;

    Noise() { Randomize(0); }
    explicit Noise(int seed) { Randomize(seed); }

    void Randomize(int seed);
    float Evaluate(engine::Vector3 point) const;

private:
    std::array<int, RandomSize * 2> _random{};
};

} // namespace quarnis
