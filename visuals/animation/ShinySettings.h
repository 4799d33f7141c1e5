#pragma once
// The designer's settings of a shiny sweep's light.

#include "engine/render/Material.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny {

struct ShinySettings {
    // Kept for old data; never read.
    std::shared_ptr<engine::Material> m_Material;
    float LightSize = 0.25f;
    float LightOnly = 0.0f;
    float LightBump = 0.18f;
    float Intensity = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("m_Material", m_Material);
        v("LightSize", LightSize);
        v("LightOnly", LightOnly);
        v("LightBump", LightBump);
        v("Intensity", Intensity);
    }
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny
