/*
 * Turns a preset index or a group name into one fire-and-forget request to the sound middleware,
 * translating the preset's optional settings on the way.
 */
#include "persistence/audio/AnimatorTriggerSounds.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"

#include <algorithm>
#include <cctype>

namespace quarnis {

ENGINE_REGISTER_TYPE(AnimatorTriggerSounds, "Quarnis.AnimatorTriggerSounds", "Quarnis", engine::ScriptBehaviour);

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void AnimatorTriggerSounds::PlaySound(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Sounds.size()) return;
    const SoundPreset& preset = Sounds[static_cast<std::size_t>(index)];
    // The pitch is sent only when overridden: a preset with Pitch 0 and OverridePitch off passes
    // no pitch at all, not 0.
    const std::optional<float> pitch = preset.OverridePitch ? std::optional<float>(preset.Pitch) : std::nullopt;
    // A name made only of whitespace counts as no variation, just like an empty one.
    const std::string variation = IsBlank(preset.VariationName) ? std::string() : preset.VariationName;
    engine::SoundMiddleware::PlaySoundAndForget(preset.GroupName, preset.Volume, pitch, 0.0f, variation);
}

void AnimatorTriggerSounds::PlaySpecificSound(const std::string& groupName) {
    engine::SoundMiddleware::PlaySoundAndForget(groupName);
}

} // namespace quarnis
