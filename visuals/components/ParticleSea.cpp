/*
 * Lays particles out as a square grid and lifts them by Perlin noise. Setup emits them and copies
 * them into particlesArray; OnUpdate then rewrites colour and position in that array and hands it
 * back to the system in one call. DOPlay only tweens the two scales, which take effect through the
 * next OnUpdate.
 */
#include "visuals/components/ParticleSea.h"

#include "platform/tween/Tweens.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

#include <cstddef>

namespace quarnis::Lumetra::Framework::Visuals {

ENGINE_REGISTER_TYPE(ParticleSea, "Lumetra.Framework.Visuals.ParticleSea", "Lumetra", UpdateInEditorCore);

void ParticleSea::Setup() {
    if (_ParticleSystem.IsNull()) _ParticleSystem = GetSceneObject()->GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = _ParticleSystem.Get();
    if (!system || seaResolution <= 0) return;
    // The default resolution of 25 gives 625 particles.
    const int count = seaResolution * seaResolution;
    particlesArray.assign(static_cast<std::size_t>(count), engine::Particle{});
    // The maximum is raised before emitting, so that the whole grid fits in the one Emit call.
    system->Main().maxParticles = count;
    system->Emit(count);
    system->GetParticles(particlesArray);
    // Set last: OnUpdate does nothing until the array has been filled.
    m_initialised = true;
}

void ParticleSea::OnUpdate() {
    engine::ParticleSystem* system = _ParticleSystem.Get();
    if (!m_initialised || !system) return;
    const std::size_t n = particlesArray.size();
    for (int a = 0; a < seaResolution; ++a) {
        for (int i = 0; i < seaResolution; ++i) {
            // Rows follow one another: at resolution 25, a = 2 and i = 3 give index 53.
            const std::size_t index = static_cast<std::size_t>(i + a * seaResolution);
            // seaResolution can be changed after Setup while the array keeps its size; cells
            // beyond the end are skipped.
            if (index >= n) continue;
            const float noise = engine::Mathf::PerlinNoise(perlinNoiseAnimX + noiseScale * static_cast<float>(a),
                                                           perlinNoiseAnimY + noiseScale * static_cast<float>(i));
            engine::Particle& p = particlesArray[index];
            p.startColor = engine::Color32(colorGradient.Evaluate(noise));
            // With the default scales, a = 2, i = 4 and a noise of 0.5 give the position (0.5,
            // 1.5, 1).
            p.position = {spacing * static_cast<float>(a), noise * heightScale, spacing * static_cast<float>(i)};
        }
    }
    // A step per frame, not per second.
    perlinNoiseAnimX += 0.01f;
    perlinNoiseAnimY += 0.01f;
    system->SetParticles(particlesArray);
}

void ParticleSea::CreateParticles() {
    engine::ParticleSystem* system = _ParticleSystem.Get();
    if (!system) return;
    const std::size_t n = particlesArray.size();
    for (int i = 0; i < seaResolution; ++i) {
        for (int j = 0; j < seaResolution; ++j) {
            const std::size_t index = static_cast<std::size_t>(j + i * seaResolution);
            if (index >= n) continue;
            const float noise =
                engine::Mathf::PerlinNoise(noiseScale * static_cast<float>(i), noiseScale * static_cast<float>(j));
            // Only the position is replaced; the other particle data stays as Setup or OnUpdate
            // left it.
            particlesArray[index].position = {spacing * static_cast<float>(i), noise * heightScale,
                                              spacing * static_cast<float>(j)};
        }
    }
    system->SetParticles(particlesArray);
}

platform::tween::Tween ParticleSea::DOPlay(bool start, float noise, float height, float duration) {
    // The tweens outlive this call, so their callbacks capture a Ref by value and not the local
    // scope.
    const engine::Ref<ParticleSea> self(this);
    platform::tween::Tweens::To<float>([self] { return self->heightScale; }, [self](float v) { self->heightScale = v; },
                                       start ? height : 0.0f, duration)
        .SetTarget(this);
    // At a noise scale of 0 all cells sample the same point, so when not starting the sea ends
    // flat and in a single colour.
    return platform::tween::Tweens::To<float>([self] { return self->noiseScale; },
                                              [self](float v) { self->noiseScale = v; }, start ? noise : 0.0f, duration)
        .SetTarget(this);
}

} // namespace quarnis::Lumetra::Framework::Visuals
