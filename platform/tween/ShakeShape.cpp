/*
 * Turns a progress from 0 to 1 into the offset of a shake by blending linearly between
 * neighbouring points of a random path. Offset finds the current leg and asks Point for its two
 * ends; Point rebuilds its direction from the first point onward through NextDirection. No state
 * is kept between calls, so one shake must pass the same settings throughout: another seed,
 * vibrato or duration gives another path.
 */
#include "platform/tween/ShakeShape.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform::tween::detail {
namespace {

using engine::Vector3;

constexpr double kPi = 3.14159265358979323846;

// A small counter-based generator: the numbers of point j are a pure function of (seed, j).
struct PointRandom {
    std::uint64_t state;
    double Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Keeps 53 bits, as many as a double holds exactly, so the result cannot round up to 1.
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0); // [0, 1)
    }
};

Vector3 RandomUnit(PointRandom& rng) {
    const double z = rng.Next() * 2.0 - 1.0;
    const double a = rng.Next() * 2.0 * kPi;
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a)), static_cast<float>(z)};
}

// v turned by `angle` radians about a unit axis (Rodrigues).
Vector3 Turn(Vector3 v, Vector3 axis, double angle) {
    const float c = static_cast<float>(std::cos(angle));
    const float s = static_cast<float>(std::sin(angle));
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// The reverse of `previous`, turned by up to `spread` degrees about a random axis across it.
Vector3 NextDirection(Vector3 previous, double spread, PointRandom& rng) {
    const Vector3 back = -previous;
    // Crossing with an axis nearly parallel to back would leave almost no length to normalize, so
    // Up replaces Right when back lies close to the x axis.
    const Vector3 helper = std::fabs(back.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    Vector3 across = Vector3::Cross(back, helper).Normalized();
    across = Turn(across, back, rng.Next() * 2.0 * kPi);
    const Vector3 turned = Turn(back, across, rng.Next() * spread * kPi / 180.0);
    return turned.Normalized();
}

int Legs(const ShakeShape::Settings& s) {
    const double legs = std::round(static_cast<double>(s.vibrato) * static_cast<double>(s.duration));
    // Negated so that NaN also ends up at 2; vibrato 10 over 0.5 seconds gives 5 legs.
    if (!(legs >= 2.0)) return 2;
    return legs > 10000.0 ? 10000 : static_cast<int>(legs);
}

// Point j of the path (0 and N are the start itself).
Vector3 Point(const ShakeShape::Settings& s, int j, int legs) {
    if (j <= 0 || j >= legs) return Vector3::Zero();
    const bool harmonic = s.mode == ShakeRandomnessMode::Harmonic;
    const double spread = std::clamp(static_cast<double>(s.randomness), 0.0, 180.0) * (harmonic ? 0.25 : 1.0);
    PointRandom first{s.seed};
    Vector3 direction = RandomUnit(first);
    // Direction is drawn before length, here and in the loop; swapping the draws would change the
    // path a seed gives.
    double length = harmonic ? 1.0 : 0.5 + 0.5 * first.Next();
    for (int i = 2; i <= j; ++i) {
        PointRandom rng{s.seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(i))};
        direction = NextDirection(direction, spread, rng);
        length = harmonic ? 1.0 : 0.5 + 0.5 * rng.Next();
    }
    // Point 4 of 10 keeps 0.6 of its length.
    if (s.fadeOut) length *= 1.0 - static_cast<double>(j) / legs;
    return Vector3::Scale(s.strength, direction) * static_cast<float>(length);
}

} // namespace

std::uint64_t ShakeShape::DrawSeed() {
    const auto high = static_cast<std::uint64_t>(engine::Random::Range(0, 0x40000000));
    const auto low = static_cast<std::uint64_t>(engine::Random::Range(0, 0x40000000));
    return (high << 30) | low;
}

Vector3 ShakeShape::Offset(const Settings& settings, float progress) {
    if (!(progress > 0.0f) || progress >= 1.0f) return Vector3::Zero();
    const int legs = Legs(settings);
    // With 10 legs, progress 0.25 gives 2.5: leg 2 and u 0.5, halfway between points 2 and 3.
    const double at = static_cast<double>(progress) * legs;
    const int leg = std::min(legs - 1, static_cast<int>(at));
    const auto u = static_cast<float>(at - leg);
    const Vector3 a = Point(settings, leg, legs);
    const Vector3 b = Point(settings, leg + 1, legs);
    return a + (b - a) * u;
}

} // namespace platform::tween::detail
