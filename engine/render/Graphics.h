#pragma once
// Drawing by hand. A blit copies the source's pixels into the target (scaled to fit, at the target's
// precision; the material's effect is the backend's) and is recorded with its source, target,
// material, pass and the material's values and keywords at that moment. The target becomes the
// active render texture. A destroyed texture or material blits nothing.

namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // A null target is the screen (nothing to copy into); a null source copies nothing.
    static void Blit(const Texture* source, RenderTexture* target);
    // Pass -1 draws every pass; a pass below -1 throws std::invalid_argument, and one the shader
    // does not have is refused with a warning.
    static void Blit(const Texture* source, RenderTexture* target, const Material* material, int pass = -1);
};

} // namespace engine
