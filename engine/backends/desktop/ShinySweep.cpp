/*
 * Lights one texel: its atlas UV is mapped into the sprite's own 0..1 space, shifted and scaled
 * into the light texture, and the sampled light is added in proportion to the texel's alpha. The
 * result depends on the fields and arguments alone; light pixels that do not match their size
 * leave the colour as it was.
 */
#include "engine/backends/desktop/ShinySweep.h"

#include "engine/backends/desktop/TexelSampler.h"
#include "engine/math/Mathf.h"

namespace engine::desktop {

Color ShinySweep::Light(Color c, float u, float v, std::span<const std::uint32_t> light, int lightWidth,
                        int lightHeight) const {
    const TexelSampler sampler{light, lightWidth, lightHeight};
    if (!sampler.Valid()) return c;
    // The texel's place in its own sprite.
    const float s = atlas.z != 0.0f ? (u - atlas.x) / atlas.z : u;
    // An atlas size of 0 keeps the coordinate as it is instead of dividing by zero.
    const float t = atlas.w != 0.0f ? (v - atlas.y) / atlas.w : v;
    const float scale = lightSize > 0.0f ? 0.25f / lightSize : 1.0f;
    // The light's middle (0.5) falls where s is 1 minus the distortion: at 1 for distortion 0, at
    // 0 for distortion 1.
    const Color l = sampler.Repeat((s - 1.0f + distortion) * scale + 0.5f, (t - 1.0f + distortion) * scale + 0.5f);
    const float k = l.a * colorShiny.a * intensity;
    const Color added{l.r * colorShiny.r * k, l.g * colorShiny.g * k, l.b * colorShiny.b * k, 0.0f};
    const Color lit{Mathf::Clamp01(c.r + added.r * c.a), Mathf::Clamp01(c.g + added.g * c.a),
                    Mathf::Clamp01(c.b + added.b * c.a), c.a};
    if (onlyLight <= 0.0f) return lit;
    const Color alone{Mathf::Clamp01(added.r), Mathf::Clamp01(added.g), Mathf::Clamp01(added.b),
                      c.a * l.a * colorShiny.a};
    // Values between 0 and 1 mix both pictures, alpha included.
    const float o = Mathf::Clamp01(onlyLight);
    return {lit.r + (alone.r - lit.r) * o, lit.g + (alone.g - lit.g) * o, lit.b + (alone.b - lit.b) * o,
            lit.a + (alone.a - lit.a) * o};
}

} // namespace engine::desktop
