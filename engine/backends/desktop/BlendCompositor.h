#pragma once
// Blending by any pair of blend factor numbers (MaterialProgram.h): the pairs SDL has are drawn by
// SDL; any other is composited here on the CPU. The triangles are drawn into a scratch target (once as
// they are, once as plain coverage), the pixels under them are read, each covered pixel becomes
// source × the source factor + destination × the destination factor (alpha kept), and the result is
// copied back. Slow, and meant for the few draws that need it.

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine::desktop {

class BlendCompositor {
public:
    explicit BlendCompositor(SDL_Renderer* renderer);
    ~BlendCompositor();
    BlendCompositor(const BlendCompositor&) = delete;
    BlendCompositor& operator=(const BlendCompositor&) = delete;

    // Whether SDL draws the pair itself; `mode` is then its SDL_BlendMode.
    static bool SdlMode(int srcFactor, int dstFactor, int& mode);
    // One factor of the pair for one channel: source and destination channel and alphas, 0..1.
    static float Factor(int factor, float s, float sa, float d, float da);

    // Draws the triangles (by `indices`, or in order without) blended by the factors, or mixed by an
    // advanced mode (AdvancedBlend.h) when `advancedMode` is not -1, into the renderer's current target
    // of `width` × `height` pixels, inside its clip rect.
    void Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount, SDL_Texture* texture,
              int srcFactor, int dstFactor, int width, int height, int advancedMode = -1);

private:
    bool Prepare(int width, int height);

    SDL_Renderer* _renderer;
    SDL_Texture* _scratch = nullptr;
    SDL_Texture* _result = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _source;
    std::vector<std::uint32_t> _cover;
    std::vector<std::uint32_t> _under;
    std::vector<SDL_Vertex> _plain;
};

} // namespace engine::desktop
