/*
 * Works out one drawn texel at a time: Texel chooses where the source is read and applies the
 * brightness, and WithSecond changes a colour such as that result by a second texture. Both only
 * read the settings.
 */
#include "engine/backends/desktop/TextureEffects.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine::desktop {

Color TextureEffects::Texel(const TexelSampler& source, float u, float v, Color own) const {
    Color c;
    switch (read) {
    case Read::Plain: c = own; break;
    case Read::Moved: c = source.Repeat(u * scale.x + offset.x, v * scale.y + offset.y); break;
    case Read::Turned: {
        if (v < clipY) return {0, 0, 0, 0};
        // The reading point turns by the negative angle, so the picture turns by the positive one.
        const float cs = std::cos(-rotation);
        const float sn = std::sin(-rotation);
        const float x = u - 0.5f;
        const float y = v - 0.5f;
        c = source.Clamped(x * cs - y * sn + 0.5f, x * sn + y * cs + 0.5f);
        break;
    }
    }
    return {Mathf::Clamp01(c.r * brightness), Mathf::Clamp01(c.g * brightness), Mathf::Clamp01(c.b * brightness), c.a};
}

Color TextureEffects::WithSecond(Color c, const TexelSampler& s, float u, float v) const {
    if (second == Second::None || !s.Valid()) return c;
    switch (second) {
    case Second::None: break;
    case Second::Mask: c.a *= s.Repeat(u + secondOffset.x, v + secondOffset.y).a; break;
    case Second::Fire: {
        const Color f = s.Repeat(u * secondScale.x, v * secondScale.y - secondOffset.y);
        c = {c.r * f.r, c.g * f.g, c.b * f.b, c.a * f.a * Mathf::Clamp01(1.0f - transparency)};
        break;
    }
    case Second::Reveal: {
        const float m = s.Repeat(u, v).r;
        // With revealParam 0.5 and radius 0.1, a map value of 0.45 gives half alpha; radius 0 is a
        // hard step and avoids the division.
        const float edge =
            revealRadius > 0.0f ? Mathf::Clamp01((revealParam - m) / revealRadius) : (m < revealParam ? 1.0f : 0.0f);
        c.a *= edge;
        break;
    }
    }
    return c;
}

} // namespace engine::desktop
