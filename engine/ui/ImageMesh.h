#pragma once
// How an image fills its mesh, in its local space, for each image type: the same shapes the window
// painter draws for a plain image (a quad; a 4 x 4 grid of a sliced sprite's border; tiles of the
// sprite's size, cut at the edges; the filled part, a fan for the radial fills).

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/ImageType.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

struct ImageMesh {
    // What a fill needs from the image.
    struct Shape {
        Rect rect;                       // the drawing rect, local units
        Rect uv{0.0f, 0.0f, 1.0f, 1.0f}; // the sprite's part of the texture, 0..1
        Color32 color{255, 255, 255, 255};
        bool hasSprite = false;
        Vector2 textureSize{1.0f, 1.0f}; // texture pixels
        Vector2 spriteSize;              // the sprite's rect, texture pixels (a tile's size in local units)
        Vector4 border;                  // left, bottom, right, top, texture pixels
        ImageType type = ImageType::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
    };

    static constexpr int kFanSteps = 96;
    static constexpr int kMaxTiles = 4096;

    static void Fill(VertexHelper& vertices, const Shape& shape);

    static void Quad(VertexHelper& vertices, const Rect& rect, const Rect& uv, Color32 color);
    static void Sliced(VertexHelper& vertices, const Shape& shape);
    static void Tiled(VertexHelper& vertices, const Shape& shape);
    static void Filled(VertexHelper& vertices, const Shape& shape);
};

} // namespace engine
