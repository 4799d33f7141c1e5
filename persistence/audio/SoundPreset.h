#pragma once
// One sound an animation event can play: its group, an optional variation, its volume and, when
// OverridePitch is on, its own pitch.

#include <string>
#include <utility>

namespace quarnis {

struct SoundPreset {
    std::string GroupName;
    std::string VariationName;
    float Volume = 0.0f;
    bool OverridePitch = false;
    float Pitch = 0.0f;

    SoundPreset() = default;
    SoundPreset(std::string group, std::string variation, float volume)
        : GroupName(std::move(group)), VariationName(std::move(variation)), Volume(volume), Pitch(1.0f) {}
    SoundPreset(std::string group, std::string variation, float volume, float pitch)
        : GroupName(std::move(group)), VariationName(std::move(variation)), Volume(volume), OverridePitch(true),
          Pitch(pitch) {}

    // The value new entries start with: volume 1, pitch 1, everything else empty.
    static SoundPreset GetDefault() {
        SoundPreset preset;
        preset.Volume = 1.0f;
        preset.Pitch = 1.0f;
        return preset;
    }

    template <class V>
    void Fields(V& v) {
        v("GroupName", GroupName);
        v("VariationName", VariationName);
        v("Volume", Volume);
        v("OverridePitch", OverridePitch);
        v("Pitch", Pitch);
    }
};

} // namespace quarnis
