/*
 * Builds shake presets in code and holds the one check of their values, which reading from data
 * uses as well. Create turns a problem into an exception, while the reader refuses the named
 * field.
 */
#include "engine/render/CameraShakePreset.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(CameraShakePreset, "Engine.CameraShakePreset", "Engine", Asset);

std::shared_ptr<CameraShakePreset> CameraShakePreset::Create(std::string name, float duration, float strength,
                                                             float frequency) {
    std::string field;
    // Checked before the instance is made, so a refused preset never exists.
    const std::string problem = Problem(duration, strength, frequency, field);
    if (!problem.empty()) throw std::invalid_argument("Camera shake preset '" + name + "': " + problem);
    auto preset = Asset::CreateInstance<CameraShakePreset>();
    preset->SetName(std::move(name));
    preset->_duration = duration;
    preset->_strength = strength;
    preset->_frequency = frequency;
    return preset;
}

std::string CameraShakePreset::Problem(float duration, float strength, float frequency, std::string& field) {
    // Zero passes: such a shake ends at its first step.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        field = "duration";
        return "a shake's duration must be 0 or more";
    }
    // A negative strength is accepted and only mirrors the swings.
    if (!std::isfinite(strength)) {
        field = "strength";
        return "a shake's strength must be finite";
    }
    if (!(frequency >= 0.0f) || !std::isfinite(frequency)) {
        field = "frequency";
        return "a shake's frequency must be 0 or more";
    }
    return "";
}

} // namespace engine
