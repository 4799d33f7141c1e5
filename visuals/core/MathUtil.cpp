/*
 * Supplies easing, random, wrapping and rounding arithmetic without keeping state of its own. The
 * random functions draw from the engine's generator, and SampleGaussian repeats
 * SampleNormalizedGaussian until a draw falls within its bounds, so the number of engine draws per
 * call varies.
 */
#include "visuals/core/MathUtil.h"

#include "base/runtime/NumberFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <string>

namespace quarnis {

float MathUtil::QuadInOut(float a, float b, float r) {
    // Written as a negated range test so that NaN is rejected too.
    if (!(r >= 0.0f && r <= 1.0f)) {
        engine::Log::Error("Invalid r (" + base::runtime::FormatNumber(r) + ") value for QuadInOut!");
        return 0.0f;
    }
    const float m = (a + b) * 0.5f;
    const float q = 2.0f * r;
    // Both halves meet at the middle m when r is 0.5. From 0 to 10, r 0.25 gives 5 * 0.25 = 1.25
    // and r 0.75 gives about 8.54.
    if (q < 1.0f) return a + (m - a) * q * q;
    return m + (b - m) * std::sqrt(q - 1.0f);
}

float MathUtil::SampleNormalizedGaussian() {
    float u = 0.0f;
    float s = 0.0f;
    do {
        u = engine::Random::Range(-1.0f, 1.0f);
        const float v = engine::Random::Range(-1.0f, 1.0f);
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    return u * std::sqrt(-2.0f * std::log(s) / s);
}

float MathUtil::SampleGaussian(float mean, float standardDeviation) {
    // A deviation that is not a finite number would never give a draw within the bounds.
    if (!std::isfinite(standardDeviation) || !std::isfinite(mean))
        return mean + SampleNormalizedGaussian() * standardDeviation;
    // The absolute value keeps the bounds in order for a negative deviation. Mean 10 and deviation
    // 2 give draws from 3 to 17; deviation 0 gives the mean at once.
    const float bound = 3.5f * std::fabs(standardDeviation);
    float x = 0.0f;
    do {
        x = mean + SampleNormalizedGaussian() * standardDeviation;
    } while (x < mean - bound || x > mean + bound);
    return x;
}

float MathUtil::RandomSign() { return engine::Random::Value() <= 0.5f ? -1.0f : 1.0f; }

float MathUtil::Wrap(float input, float min, float max) {
    const float r = std::fmod(input, max);
    // With min 0 and max 360, -30 becomes 330 and 370 becomes 10.
    return r < min ? r + max : r;
}

float MathUtil::Clamp(float val, float min, float max) {
    if (val > max) return max;
    if (val < min) return min;
    return val;
}

float MathUtil::EvaluateSine(float val, float amplitude, float wavelength, float offset) {
    const float w = wavelength == 0.0f ? 1.0f : wavelength;
    return offset + std::sin(2.0f * val * engine::Mathf::PI / w) * amplitude;
}

float MathUtil::RoundToDecimalPlace(float val, int decimalPlace) {
    const float m = std::pow(10.0f, static_cast<float>(decimalPlace));
    return std::nearbyint(val * m) / m;
}

std::uint8_t MathUtil::ConvertToByte(float f) {
    // NaN is replaced first because converting it to an integer is undefined. The cast below
    // truncates, so 0.5 gives 127.
    const float clamped = std::isnan(f) ? 0.0f : engine::Mathf::Clamp01(f);
    return static_cast<std::uint8_t>(clamped * 255.0f);
}

} // namespace quarnis
