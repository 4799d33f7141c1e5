#pragma once
// Particle settings that are a constant or vary between two constants (the larger is the maximum):
// a number (MinMaxCurve) or a colour (MinMaxGradient), which may also follow a gradient over time or
// lie between two gradients. Each particle draws its value between the two with the system's own
// seeded generator.

#include "base/runtime/EnumReflection.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Gradient.h"

#include <utility>

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, TwoConstants = 3 };
PLATFORM_REFLECT_ENUM(ParticleSystemCurveMode, Constant, TwoConstants);

enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoGradients = 2, TwoColors = 3 };
PLATFORM_REFLECT_ENUM(ParticleSystemGradientMode, Color, Gradient, TwoGradients, TwoColors);

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float value) : constant(value) {}
    constexpr MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    // The largest value a particle can get: the constant, or the larger of the two.
    float ConstantMax() const {
        return mode == ParticleSystemCurveMode::Constant ? constant : Mathf::Max(constantMin, constantMax);
    }
    float ConstantMin() const {
        return mode == ParticleSystemCurveMode::Constant ? constant : Mathf::Min(constantMin, constantMax);
    }
    // The value at a fraction 0..1 of the way from the smallest to the largest.
    float Evaluate(float fraction) const { return Mathf::LerpUnclamped(ConstantMin(), ConstantMax(), fraction); }

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("constant", constant);
        v("constantMin", constantMin);
        v("constantMax", constantMax);
    }
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    engine::Color color = engine::Color::White();
    engine::Color colorMin = engine::Color::White();
    engine::Color colorMax = engine::Color::White();
    // Gradient reads `gradient`; TwoGradients the two below.
    engine::Gradient gradient;
    engine::Gradient gradientMin;
    engine::Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(engine::Color c) : color(c) {}
    MinMaxGradient(engine::Color min, engine::Color max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(engine::Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}
    MinMaxGradient(engine::Gradient min, engine::Gradient max)
        : mode(ParticleSystemGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

    // The colour a fraction 0..1 of the way between the two colours or gradients, the gradients read at
    // `time` (0..1).
    engine::Color Evaluate(float fraction, float time = 0.0f) const {
        switch (mode) {
        case ParticleSystemGradientMode::Color: return color;
        case ParticleSystemGradientMode::Gradient: return gradient.Evaluate(time);
        case ParticleSystemGradientMode::TwoGradients:
            return engine::Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), fraction);
        case ParticleSystemGradientMode::TwoColors: break;
        }
        return engine::Color::LerpUnclamped(colorMin, colorMax, fraction);
    }

    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("color", color);
        v("colorMin", colorMin);
        v("colorMax", colorMax);
        v("gradient", gradient);
        v("gradientMin", gradientMin);
        v("gradientMax", gradientMax);
    }
};

} // namespace engine
