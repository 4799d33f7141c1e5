#pragma once
// A square grid of particles whose heights follow moving Perlin noise, coloured by a gradient of the
// noise; the noise moves by a fixed step each frame. Set up when it starts: as many particles as grid
// cells, emitted at once, with the system's maximum raised to match.

#include "visuals/core/UpdateInEditorCore.h"

#include "platform/tween/Tween.h"

#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Visuals {

class ParticleSea : public UpdateInEditorCore {
public:
    // The object's own when none is set.
    engine::Ref<engine::ParticleSystem> _ParticleSystem;
    std::vector<engine::Particle> particlesArray;
    int seaResolution = 25;
    float spacing = 0.25f;
    float noiseScale = 0.2f;
    float heightScale = 3.0f;
    engine::Gradient colorGradient;
    float perlinNoiseAnimX = 0.01f;
    float perlinNoiseAnimY = 0.01f;

    void Setup();
    // The grid without colour and without the animation offsets.
    void CreateParticles();
    // Tweens the noise and height scales to the given values (to 0 when not starting), in parallel;
    // answers the noise tween.
    platform::tween::Tween DOPlay(bool start, float noise, float height, float duration);
    bool Initialised() const { return m_initialised; }

    template <class V>
    void Fields(V& v) {
        UpdateInEditorCore::Fields(v);
        v("_ParticleSystem", _ParticleSystem);
        v("seaResolution", seaResolution);
        v("spacing", spacing);
        v("noiseScale", noiseScale);
        v("heightScale", heightScale);
        v("colorGradient", colorGradient);
        v("perlinNoiseAnimX", perlinNoiseAnimX);
        v("perlinNoiseAnimY", perlinNoiseAnimY);
    }

protected:
    void Start() override { Setup(); }
    void OnUpdate() override;

private:
    bool m_initialised = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals
