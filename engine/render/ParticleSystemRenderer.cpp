/*
 * Turns the live particles of the particle system on the same object into draw points, and
 * measures the box around them. Both methods look the system up again on each call and keep
 * nothing between calls.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ENGINE_REGISTER_TYPE(ParticleSystemRenderer, "Engine.ParticleSystemRenderer", "Engine", Renderer);

bool ParticleSystemRenderer::BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const {
    const ParticleSystem* system = GetSceneObject()->GetComponent<ParticleSystem>();
    // Leaves before a point is added; the caller then drops this draw from its list.
    if (!system || system->IsDestroyed() || system->ParticleCount() == 0) return false;
    draw.kind = DrawKind::Particles;
    for (const Particle& p : system->GetParticles())
        points.push_back({p.position, system->CurrentColor(p), p.startSize});
    return true;
}

Bounds ParticleSystemRenderer::GetBounds() const {
    const ParticleSystem* system = GetSceneObject()->GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return Renderer::GetBounds();
    const std::vector<Particle>& particles = system->GetParticles();
    // Starts from a particle, not a default box, so the world origin isn't drawn in.
    Bounds bounds(particles.front().position, Vector3::Zero());
    for (const Particle& p : particles) bounds.Encapsulate(p.position);
    return bounds;
}

} // namespace engine
