#pragma once
// Draws a render record (engine/render/FrameRecord.h) with an SDL renderer, from the record alone:
// the cameras in their order, each clearing its viewport as its clear flags say and drawing its
// sprites (textured, tinted, flipped), lines and trails (as lines) and particles (as small tinted
// quads); then the canvases in draw order with their images (simple, sliced, tiled, filled), raw
// images and texts, clipped to their rect masks. Cameras that render into a texture are not shown.
//
// A graphic the painter cannot draw is drawn as an outlined box with its object's name; an image whose
// texture is gone or has no pixels as a magenta box. Each is logged once per object.

#include "engine/backends/desktop/OnceLog.h"
#include "engine/backends/desktop/TextCache.h"
#include "engine/backends/desktop/TextureCache.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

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

private:
    struct Vertex {
        float x, y, u, v;
    };

    void DrawCamera(const FrameRecord& record, const CameraRecord& camera);
    void DrawSprite(const CameraRecord& camera, const DrawRecord& draw);
    void DrawGraphic(const FrameRecord& record, const GraphicRecord& graphic);
    void DrawImage(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv);
    void DrawSliced(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv, Vector2 textureSize);
    void DrawTiled(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv);
    void DrawFilled(const GraphicRecord& graphic, SDL_Texture* texture, Rect uv);
    void DrawText(const FrameRecord& record, const GraphicRecord& graphic);
    void DrawBox(const GraphicRecord& graphic, Color fill, bool withName);

    // Screen pixels (origin bottom left) into the target's (origin top left).
    float Flip(float y) const { return static_cast<float>(_height) - y; }
    // Queues a quad of the rect (screen pixels) with the part `uv` (0..1, origin bottom left) of a texture.
    void Quad(Rect rect, Rect uv);
    // Draws the queued vertices tinted with `color`: as rectangles when they are upright quads.
    void Flush(SDL_Texture* texture, Color color);
    void FlushGeometry(SDL_Texture* texture, Color color);

    SDL_Renderer* _renderer;
    int _width = 0;
    int _height = 0;
    TextureCache _textures;
    TextCache _texts;
    OnceLog _logged;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Vertex> _rim;
    std::string _plain;
};

} // namespace engine::desktop
