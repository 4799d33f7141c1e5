// The two layered filters, the factory that picks one and the settings' registrations.
#include "visuals/effects/NoiseFilterFactory.h"
#include "visuals/effects/NoiseLayer.h"
#include "visuals/effects/RigidNoiseFilter.h"
#include "visuals/effects/SimpleNoiseFilter.h"

#include "engine/assets/DescribedTypeOf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quarnis {

// The base is registered as abstract and the two concrete kinds name it as their parent. A further
// kind needs a line here and a branch in both factory overloads.
ENGINE_REGISTER_TYPE(ABaseNoiseSettings, "Vanto.Noise.ABaseNoiseSettings", "Vanto", engine::Asset).Abstract();
ENGINE_REGISTER_TYPE(SimpleNoiseSettings, "Vanto.Noise.SimpleNoiseSettings", "Vanto", ABaseNoiseSettings);
ENGINE_REGISTER_TYPE(RigidNoiseSettings, "Vanto.Noise.RigidNoiseSettings", "Vanto", ABaseNoiseSettings);

namespace {

// Called from the constructors' initializer lists, so a null pointer throws before any member
// reads through it. The result is the caller's own reference, not a new owner.
template <class Settings>
const std::shared_ptr<Settings>& Required(const std::shared_ptr<Settings>& settings) {
    if (!settings) throw std::invalid_argument("A noise filter needs its settings");
    return settings;
}

// The floor comes before the scale: with MinValue 1 and Strength 2, a sum of 1.5 gives 1.0 and a
// sum of 0.8 gives 0. Evaluate and MaxPossibleValue share this step, so their results stay on one
// scale.
float Shaped(const ABaseNoiseSettings& settings, float sum) {
    return std::max(0.0f, sum - settings.MinValue) * settings.Strength;
}

} // namespace

// The seed is read through _settings, which works because the class declares _settings before
// _noise and members are initialized in that order.
SimpleNoiseFilter::SimpleNoiseFilter(std::shared_ptr<SimpleNoiseSettings> settings)
    : _settings(Required(settings)), _noise(_settings->Seed) {}
SimpleNoiseFilter::SimpleNoiseFilter(std::shared_ptr<SimpleNoiseSettings> settings, int seed)
    : _settings(Required(settings)), _noise(seed) {}

// The settings are read afresh on each call, so a later change to the shared object shows at once,
// except for the seed, which was used up at construction.
float SimpleNoiseFilter::Evaluate(engine::Vector3 point) const {
    const SimpleNoiseSettings& s = *_settings;
    float sum = 0.0f;
    float frequency = s.BaseRoughness;
    float amplitude = 1.0f;
    for (int layer = 0; layer < s.NumLayers; ++layer) {
        // Center is added after the scaling, so it shifts every layer by the same distance in
        // noise space, whatever the frequency.
        const float v = _noise.Evaluate(point * frequency + s.Center);
        sum += amplitude * (v + 1.0f) * 0.5f;
        frequency *= s.Roughness;
        amplitude *= s.Persistence;
    }
    return Shaped(s, sum);
}

// The sum Evaluate would reach with every noise value at 1: three layers with Persistence 0.5 give
// 1 + 0.5 + 0.25 = 1.75 before shaping.
float SimpleNoiseFilter::MaxPossibleValue() const {
    const SimpleNoiseSettings& s = *_settings;
    float sum = 0.0f;
    float amplitude = 1.0f;
    for (int layer = 0; layer < s.NumLayers; ++layer) {
        sum += amplitude;
        amplitude *= s.Persistence;
    }
    return Shaped(s, sum);
}

RigidNoiseFilter::RigidNoiseFilter(std::shared_ptr<RigidNoiseSettings> settings)
    : _settings(Required(settings)), _noise(_settings->Seed) {}
RigidNoiseFilter::RigidNoiseFilter(std::shared_ptr<RigidNoiseSettings> settings, int seed)
    : _settings(Required(settings)), _noise(seed) {}

float RigidNoiseFilter::Evaluate(engine::Vector3 point) const {
    const RigidNoiseSettings& s = *_settings;
    float sum = 0.0f;
    float frequency = s.BaseRoughness;
    float amplitude = 1.0f;
    float weight = 1.0f;
    for (int layer = 0; layer < s.NumLayers; ++layer) {
        // Noise near 0 gives the peak value 1 and noise near -1 or 1 gives 0, so the ridges follow
        // the places where the noise changes sign.
        float v = 1.0f - std::abs(_noise.Evaluate(point * frequency + s.Center));
        v = v * v * weight;
        // Taken before amplitude is applied, so Persistence does not weaken it. Noise 0.2 gives
        // 0.64 in the first layer; a multiplier of 0.5 then makes the next weight 0.32. A weight
        // of 0 silences all later layers.
        weight = std::clamp(v * s.WeightMultiplier, 0.0f, 1.0f);
        sum += v * amplitude;
        frequency *= s.Roughness;
        amplitude *= s.Persistence;
    }
    return Shaped(s, sum);
}

// Follows the weights of a point whose noise is 0 in every layer. With WeightMultiplier and
// Persistence both 0.5, three layers give 1 + 0.25 + 0.0625 = 1.3125.
float RigidNoiseFilter::MaxPossibleValue() const {
    const RigidNoiseSettings& s = *_settings;
    float sum = 0.0f;
    float amplitude = 1.0f;
    float weight = 1.0f;
    for (int layer = 0; layer < s.NumLayers; ++layer) {
        sum += weight * amplitude;
        weight = std::clamp(weight * s.WeightMultiplier, 0.0f, 1.0f);
        amplitude *= s.Persistence;
    }
    return Shaped(s, sum);
}

std::unique_ptr<INoiseFilter>
NoiseFilterFactory::CreateNoiseFilter(const std::shared_ptr<ABaseNoiseSettings>& settings) {
    // Casting a null pointer gives null, so null settings fall through both branches and do not
    // reach the throwing constructors.
    if (auto simple = std::dynamic_pointer_cast<SimpleNoiseSettings>(settings))
        return std::make_unique<SimpleNoiseFilter>(simple);
    if (auto rigid = std::dynamic_pointer_cast<RigidNoiseSettings>(settings))
        return std::make_unique<RigidNoiseFilter>(rigid);
    return nullptr;
}

std::unique_ptr<INoiseFilter> NoiseFilterFactory::CreateNoiseFilter(const std::shared_ptr<ABaseNoiseSettings>& settings,
                                                                    int seed) {
    if (auto simple = std::dynamic_pointer_cast<SimpleNoiseSettings>(settings))
        return std::make_unique<SimpleNoiseFilter>(simple, seed);
    if (auto rigid = std::dynamic_pointer_cast<RigidNoiseSettings>(settings))
        return std::make_unique<RigidNoiseFilter>(rigid, seed);
    return nullptr;
}

// Enabled is not consulted: a layer that is switched off still yields a filter. Each call builds a
// new one.
std::unique_ptr<INoiseFilter> NoiseLayer::GetNoiseFilter() const {
    return NoiseSettings ? NoiseFilterFactory::CreateNoiseFilter(NoiseSettings) : nullptr;
}

std::unique_ptr<INoiseFilter> NoiseLayer::GetNoiseFilter(int seed) const {
    return NoiseSettings ? NoiseFilterFactory::CreateNoiseFilter(NoiseSettings, seed) : nullptr;
}

} // namespace quarnis
