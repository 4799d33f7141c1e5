#pragma once
// Draws a render record (engine/render/FrameRecord.h) with an SDL renderer, from the record alone:
// the cameras in their order, each clearing its viewport as its clear flags say and drawing its
// sprites (textured, tinted, flipped), meshes (triangles in index order, textured by "_MainTex" or
// white, tinted by their vertex colours, no depth test or lighting), lines and trails (as lines) and
// particles (as small tinted quads); then the canvases in draw order with their images (simple,
// sliced, tiled, filled; from their vertices when mesh modifiers rewrote them), raw images and texts
// with their outline effects and rich-text outline and glow, clipped to their rect masks. Cameras
// that render into a texture are not shown.
//
// Sprites, meshes and graphics are drawn by their material's program with its blend factors and
// colour operations (MaterialProgram.h); pairs of factors SDL lacks are composited on the CPU
// (BlendCompositor.h), and operated textures are kept between frames (ProgramTextures.h).
//
// A graphic the painter cannot draw is drawn as an outlined box with its object's name; an image whose
// texture is gone or has no pixels as a magenta box. Each is logged once per object.

#include "engine/backends/desktop/BlendCompositor.h"
#include "engine/backends/desktop/MaterialProgram.h"
#include "engine/backends/desktop/OnceLog.h"
#include "engine/backends/desktop/ProgramTextures.h"
#include "engine/backends/desktop/TextCache.h"
#include "engine/backends/desktop/TextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {
class FrameRecord;
struct CameraRecord;
struct DrawRecord;
struct GraphicRecord;
struct RecordedValue;
} // namespace engine

namespace engine::desktop {

class RecordPainter {
public:
    explicit RecordPainter(SDL_Renderer* renderer, std::string fontPath = TextCache::kDefaultFont);
    ~RecordPainter();
    RecordPainter(const RecordPainter&) = delete;
    RecordPainter& operator=(const RecordPainter&) = delete;

    // Clears the target to black and draws the record into it; width and height are the target's pixels.
    void Draw(const FrameRecord& record, int width, int height);

    // The operated textures kept (for benchmarks and tests).
    const ProgramTextures& OperatedTextures() const { return _programs; }

private:
    struct Vertex {
        float x, y, u, v;
    };

    // What a draw is drawn with once its material's program had its say.
    struct Shaded {
        SDL_Texture* texture = nullptr;
        // The colour to tint with (white when the texture holds the tint already).
        Color color;
        // The tint before any operation.
        Color tint;
        // Operations left to do on each vertex's colour × tint (untextured draws).
        const MaterialProgram* perVertex = nullptr;
    };
    // Resolves the program, sets the blending for the next flushes and gives the texture and colour.
    Shaded Shade(const FrameRecord& record, std::uint32_t materialIndex, std::span<const RecordedValue> block,
                 ObjectId textureId, const TextureCache::Entry* texture, Color tint);
    // Back to plain alpha blending.
    void Unshade();

    void DrawCamera(const FrameRecord& record, const CameraRecord& camera);
    void DrawSprite(const FrameRecord& record, const CameraRecord& camera, const DrawRecord& draw);
    void DrawMesh(const FrameRecord& record, const CameraRecord& camera, const DrawRecord& draw);
    void DrawGraphic(const FrameRecord& record, const GraphicRecord& graphic);
    void DrawGraphicOnce(const FrameRecord& record, const GraphicRecord& graphic, bool outlinePass);
    void DrawVertices(const FrameRecord& record, const GraphicRecord& graphic, const Shaded& shaded);
    void DrawImageKinds(const GraphicRecord& graphic, const TextureCache::Entry* texture, SDL_Texture* sdl);
    void DrawImage(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv);
    void DrawSliced(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv, Vector2 textureSize);
    void DrawTiled(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv);
    void DrawFilled(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv);
    // `outlinePass`: drawn in the graphic's colour alone, as an outline effect's copy.
    void DrawText(const FrameRecord& record, const GraphicRecord& graphic, bool outlinePass);
    void DrawBox(const GraphicRecord& graphic, Color fill, bool withName);

    // Screen pixels (origin bottom left) into the target's (origin top left).
    float Flip(float y) const { return static_cast<float>(_height) - y; }
    // Queues a quad of the rect (screen pixels) with the part `uv` (0..1, origin bottom left) of a texture.
    void Quad(Rect rect, Rect uv);
    // Draws the queued vertices tinted with `color`: as rectangles when they are upright quads.
    void Flush(SDL_Texture* texture, Color color);
    void FlushGeometry(SDL_Texture* texture, Color color);
    // Draws the queued vertices with their own colours, by `_indices` when it holds any.
    void FlushTriangles(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    int _width = 0;
    int _height = 0;
    TextureCache _textures;
    TextCache _texts;
    OnceLog _logged;
    ProgramTextures _programs;
    BlendCompositor _compositor;
    // The blending of the draw being made: an SDL blend mode, or factors to composite.
    int _blendMode;
    bool _composite = false;
    int _advancedMode = -1;
    int _srcFactor = 5;
    int _dstFactor = 10;
    MaterialProgram _program;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Vertex> _rim;
    std::string _plain;
};

} // namespace engine::desktop
