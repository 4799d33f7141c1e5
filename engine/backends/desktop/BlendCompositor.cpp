/*
 * Draws triangles into an offscreen texture, reads the pixels back, blends them in a loop and
 * copies the result to the target. Draw switches the renderer's target, clip and blend modes for
 * its two offscreen passes, and the order of its steps matters: the pixels underneath can be read
 * only once the caller's target is set again. The textures and the pixel buffers are members
 * reused from draw to draw. SdlMode and Factor are static and need none of this state.
 */
#include "engine/backends/desktop/BlendCompositor.h"

#include "engine/backends/desktop/AdvancedBlend.h"
#include "engine/math/Color.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

float Channel(std::uint32_t word, int shift) { return static_cast<float>((word >> shift) & 0xFFu) / 255.0f; }

// Rounds to the nearest byte, so a value read by Channel comes back as the same byte. The clamp
// catches sums above 1, such as 0.8 + 0.6 with both factors one.
std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

BlendCompositor::BlendCompositor(SDL_Renderer* renderer) : _renderer(renderer) {}

BlendCompositor::~BlendCompositor() {
    if (_scratch) SDL_DestroyTexture(_scratch);
    if (_result) SDL_DestroyTexture(_result);
}

// Leaves `mode` untouched when it returns false. Pairs (2, 0) and (0, 3) are the same product,
// source × destination, so both map to MOD.
bool BlendCompositor::SdlMode(int src, int dst, int& mode) {
    if (src == 5 && dst == 10)
        mode = SDL_BLENDMODE_BLEND;
    else if (src == 5 && dst == 1)
        mode = SDL_BLENDMODE_ADD;
    else if ((src == 2 && dst == 0) || (src == 0 && dst == 3))
        mode = SDL_BLENDMODE_MOD;
    else if (src == 2 && dst == 10)
        mode = SDL_BLENDMODE_MUL;
    else if (src == 1 && dst == 0)
        mode = SDL_BLENDMODE_NONE;
    else
        return false;
    return true;
}

float BlendCompositor::Factor(int factor, float s, float sa, float d, float da) {
    switch (factor) {
    case 0: return 0.0f;
    case 1: return 1.0f;
    case 2: return d;
    case 3: return s;
    case 4: return 1.0f - d;
    case 5: return sa;
    case 6: return 1.0f - s;
    case 7: return da;
    case 8: return 1.0f - da;
    // The source alpha is capped by the room left in the destination alpha: 0.8 over 0.5 gives
    // 0.5, and over an opaque pixel it is 0.
    case 9: return std::min(sa, 1.0f - da);
    // Factor 10, and also any number without a case.
    default: return 1.0f - sa;
    }
}

bool BlendCompositor::Prepare(int width, int height) {
    if (_scratch && _width == width && _height == height) return true;
    if (_scratch) SDL_DestroyTexture(_scratch);
    if (_result) SDL_DestroyTexture(_result);
    // The scratch texture is drawn into by the renderer, the result texture is filled from memory,
    // hence the different access kinds.
    _scratch = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    _result = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    _width = width;
    _height = height;
    // The pixels are already blended when they are copied back, so the copy must replace and not
    // blend a second time.
    if (_result) SDL_SetTextureBlendMode(_result, SDL_BLENDMODE_NONE);
    return _scratch && _result;
}

void BlendCompositor::Draw(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                           SDL_Texture* texture, int src, int dst, int width, int height, int advancedMode) {
    // The vertex count is tested before vertices[0] is read for the bounds below.
    if (vertexCount <= 0 || width <= 0 || height <= 0 || !Prepare(width, height)) return;
    SDL_Rect clip{0, 0, width, height};
    const bool clipped = SDL_RenderIsClipEnabled(_renderer);
    if (clipped) SDL_RenderGetClipRect(_renderer, &clip);
    // The pixels the triangles can touch.
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x);
        x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y);
        y1 = std::max(y1, vertices[i].position.y);
    }
    // Rounds outwards with a pixel to spare: x from 10.2 to 19.5 gives pixels 10 to 20. Pixels the
    // triangles miss are dropped later by the coverage test.
    SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) + 1 - box.x;
    box.h = static_cast<int>(std::ceil(y1)) + 1 - box.y;
    SDL_Rect area;
    // Leaves before any renderer state has been changed, so there is nothing to put back.
    if (!SDL_IntersectRect(&box, &clip, &area)) return;
    const std::size_t n = static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h);
    _source.resize(n);
    _cover.resize(n);
    _under.resize(n);
    const int pitch = area.w * 4;

    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_BlendMode drawMode;
    SDL_GetRenderDrawBlendMode(_renderer, &drawMode);
    SDL_BlendMode textureMode = SDL_BLENDMODE_BLEND;
    if (texture) SDL_GetTextureBlendMode(texture, &textureMode);
    SDL_SetRenderTarget(_renderer, _scratch);
    SDL_RenderSetClipRect(_renderer, &area);
    // SDL_RenderGeometry blends by the texture's mode when it has a texture and by the draw mode
    // otherwise. Both are set to none so that the scratch target receives the raw source colour
    // and alpha.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, indices, indexCount);
    SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, _source.data(), pitch);
    // The second pass draws the same triangles in opaque white. The first pass alone can't tell a
    // covered pixel of alpha 0 from an untouched one, and the difference counts: with destination
    // factor 5 such a pixel turns black.
    _plain.assign(vertices, vertices + vertexCount);
    for (SDL_Vertex& v : _plain) v.color = {255, 255, 255, 255};
    SDL_RenderClear(_renderer);
    SDL_RenderGeometry(_renderer, nullptr, _plain.data(), vertexCount, indices, indexCount);
    SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, _cover.data(), pitch);
    if (texture) SDL_SetTextureBlendMode(texture, textureMode);
    // Must come before the next read, which has to take its pixels from the caller's target and
    // not from the scratch one.
    SDL_SetRenderTarget(_renderer, target);
    if (clipped) SDL_RenderSetClipRect(_renderer, &clip);

    SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, _under.data(), pitch);
    for (std::size_t i = 0; i < n; ++i) {
        // An uncovered pixel keeps the value just read, so copying the whole rectangle back leaves
        // it as it was.
        if ((_cover[i] >> 24) == 0) continue;
        const std::uint32_t s = _source[i];
        const std::uint32_t d = _under[i];
        const float sa = Channel(s, 24);
        const float da = Channel(d, 24);
        std::uint32_t out = d & 0xFF000000u;
        if (advancedMode >= 0) {
            const Color mixed = AdvancedBlend::Mix(advancedMode, {Channel(s, 16), Channel(s, 8), Channel(s, 0), sa},
                                                   {Channel(d, 16), Channel(d, 8), Channel(d, 0), da});
            _under[i] = out | Byte(mixed.r) << 16 | Byte(mixed.g) << 8 | Byte(mixed.b);
            continue;
        }
        for (int shift : {16, 8, 0}) {
            const float sc = Channel(s, shift);
            const float dc = Channel(d, shift);
            // With the factors (4, 1), a source of 0.5 over 0.6 gives 0.5 × 0.4 + 0.6 × 1 = 0.8.
            out |= Byte(sc * Factor(src, sc, sa, dc, da) + dc * Factor(dst, sc, sa, dc, da)) << shift;
        }
        _under[i] = out;
    }
    // The buffers are packed to the width of `area`, so they go to the top left corner of the
    // result texture and are copied from there at the same size.
    const SDL_Rect whole{0, 0, area.w, area.h};
    SDL_UpdateTexture(_result, &whole, _under.data(), pitch);
    SDL_SetRenderDrawBlendMode(_renderer, drawMode);
    SDL_RenderCopy(_renderer, _result, &whole, &area);
}

} // namespace engine::desktop
