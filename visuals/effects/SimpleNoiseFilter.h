#pragma once
// A fractal sum of noise layers, each of a higher frequency and a lower weight, each noise value taken
// from -1..1 to 0..1; the sum less MinValue (not below 0), times Strength.

#include "visuals/effects/ABaseNoiseSettings.h"
#include "visuals/effects/INoiseFilter.h"
#include "visuals/effects/Noise.h"

#include <memory>

namespace quarnis {

class SimpleNoiseFilter : public INoiseFilter {
public:
    // Seeded by the settings, or by the seed given. Missing settings are std::invalid_argument.
    explicit SimpleNoiseFilter(std::shared_ptr<SimpleNoiseSettings> settings);
    SimpleNoiseFilter(std::shared_ptr<SimpleNoiseSettings> settings, int seed);

    float Evaluate(engine::Vector3 point) const override;
    float MaxPossibleValue() const override;

private:
    std::shared_ptr<SimpleNoiseSettings> _settings;
    Noise _noise;
};

} // namespace quarnis
