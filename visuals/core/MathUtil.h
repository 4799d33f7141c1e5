#pragma once
// Interpolation, random and rounding helpers of the effects framework. Random draws come from the
// engine's seeded generator.

#include <cstdint>

namespace quarnis {

struct MathUtil {
    // Quadratic in to the middle of a and b, square-root out to b; r outside 0..1 logs an error and gives 0.
    static float QuadInOut(float a, float b, float r);
    // A standard normal draw by the polar method.
    static float SampleNormalizedGaussian();
    // A normal draw within 3.5 standard deviations of the mean.
    static float SampleGaussian(float mean, float standardDeviation);
    static float RandomSign();
    static float Wrap(float input, float min, float max);
    static float Clamp(float val, float min, float max);
    // A wavelength of 0 counts as 1.
    static float EvaluateSine(float val, float amplitude, float wavelength, float offset);
    // Halves go to the even neighbour.
    static float RoundToDecimalPlace(float val, int decimalPlace);
    // NaN is 0.
    static std::uint8_t ConvertToByte(float f);
};

} // namespace quarnis
