/*
 * Generates the vertices and triangles of an image from a self-contained shape. Fill picks one of
 * four builders by image type, and each appends to the helper, so indices start from the vertex
 * count found there. Plain, tiled and straight fills are made of Quad calls, sliced images of a
 * four by four grid, and radial fills of a triangle fan.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The texture coordinate at a point of the rect, the sprite's part stretched over it.
Vector4 UvAt(const ImageMesh::Shape& s, Vector2 p) {
    const Rect& r = s.rect;
    // A rect with no width or height maps to the start of the sprite's part instead of dividing by
    // zero.
    const float u = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    const float v = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {s.uv.x + u * s.uv.width, s.uv.y + v * s.uv.height, 0.0f, 0.0f};
}

} // namespace

void ImageMesh::Fill(VertexHelper& vertices, const Shape& shape) {
    // Filled comes first because it needs no sprite: a plain colour can be cut too. Slicing
    // divides by the texture size and tiling repeats by the sprite size, so without a sprite both
    // fall through to the plain quad.
    if (shape.type == ImageType::Filled) {
        Filled(vertices, shape);
        return;
    }
    if (shape.hasSprite && shape.type == ImageType::Sliced) {
        Sliced(vertices, shape);
        return;
    }
    if (shape.hasSprite && shape.type == ImageType::Tiled) {
        Tiled(vertices, shape);
        return;
    }
    Quad(vertices, shape.rect, shape.uv, shape.color);
}

void ImageMesh::Quad(VertexHelper& vertices, const Rect& rect, const Rect& uv, Color32 color) {
    // Triangle indices count from the start of the helper, so the base must be read before the
    // vertices are added; tiling calls this many times on one helper.
    const int base = vertices.CurrentVertCount();
    vertices.AddVert({rect.XMin(), rect.YMin(), 0.0f}, color, {uv.XMin(), uv.YMin()});
    vertices.AddVert({rect.XMin(), rect.YMax(), 0.0f}, color, {uv.XMin(), uv.YMax()});
    vertices.AddVert({rect.XMax(), rect.YMax(), 0.0f}, color, {uv.XMax(), uv.YMax()});
    vertices.AddVert({rect.XMax(), rect.YMin(), 0.0f}, color, {uv.XMax(), uv.YMin()});
    vertices.AddTriangle(base, base + 1, base + 2);
    vertices.AddTriangle(base + 2, base + 3, base);
}

void ImageMesh::Sliced(VertexHelper& vertices, const Shape& s) {
    const Rect& rect = s.rect;
    // The border keeps its texture pixels as local units, shrunk evenly when the rect cannot hold
    // both sides.
    float left = s.border.x, bottom = s.border.y, right = s.border.z, top = s.border.w;
    // Borders of 30 and 30 in a rect 40 wide are scaled by 2/3 to 20 each, and the middle column
    // closes to nothing. The max stops a negative width from turning the borders inside out.
    if (left + right > rect.width && left + right > 0.0f) {
        const float k = std::max(rect.width, 0.0f) / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float k = std::max(rect.height, 0.0f) / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    const Rect& uv = s.uv;
    // Uses the full border even when the drawn one was shrunk, so the whole corner is still shown,
    // only smaller. The division is by the texture's size because uv spans the texture: 16 pixels
    // of 128 are 0.125.
    const float us[4] = {uv.XMin(), uv.XMin() + s.border.x / s.textureSize.x, uv.XMax() - s.border.z / s.textureSize.x,
                         uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + s.border.y / s.textureSize.y, uv.YMax() - s.border.w / s.textureSize.y,
                         uv.YMax()};
    // Sixteen vertices, row by row from the bottom; a cell with no area has no triangles.
    const int base = vertices.CurrentVertCount();
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) vertices.AddVert({xs[i], ys[j], 0.0f}, s.color, {us[i], vs[j]});
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips the columns and rows closed by a zero border or by the shrinking above. The
            // sixteen vertices stay, so the index arithmetic holds.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            // The lower left vertex of the cell; +1 is its right neighbour and +4 the one above.
            // Row 1, column 2 gives 6, with triangles 6, 10, 11 and 11, 7, 6 from the base.
            const int a = base + j * 4 + i;
            vertices.AddTriangle(a, a + 4, a + 5);
            vertices.AddTriangle(a + 5, a + 1, a);
        }
    }
}

void ImageMesh::Tiled(VertexHelper& vertices, const Shape& s) {
    const Rect& rect = s.rect;
    // A tile of at least one unit makes sure both loops advance.
    const float tileW = std::max(1.0f, s.spriteSize.x);
    const float tileH = std::max(1.0f, s.spriteSize.y);
    int tiles = 0;
    for (float y = rect.YMin(); y < rect.YMax() && tiles < kMaxTiles; y += tileH) {
        const float h = std::min(tileH, rect.YMax() - y);
        for (float x = rect.XMin(); x < rect.XMax() && tiles < kMaxTiles; x += tileW, ++tiles) {
            // In a rect 250 wide, tiles of 100 come out as 100, 100 and 50, and the last one uses
            // half of the uv width, so it is cut and not squeezed.
            const float w = std::min(tileW, rect.XMax() - x);
            // A tile cut by the rect's edge shows the same part of the texture.
            Quad(vertices, Rect(x, y, w, h), Rect(s.uv.x, s.uv.y, s.uv.width * w / tileW, s.uv.height * h / tileH),
                 s.color);
        }
    }
}

void ImageMesh::Filled(VertexHelper& vertices, const Shape& s) {
    const Rect& rect = s.rect;
    const float amount = std::clamp(s.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Straight fills treat any origin other than 1 as the left or bottom edge.
    const bool fromEnd = s.fillOrigin == 1;
    if (s.fillMethod == FillMethod::Horizontal || s.fillMethod == FillMethod::Vertical) {
        Rect part = rect;
        if (s.fillMethod == FillMethod::Horizontal) {
            part.width = rect.width * amount;
            // Width 200 at amount 0.25 leaves a part 50 wide; from the far end it starts 150 in.
            if (fromEnd) part.x = rect.XMax() - part.width;
        } else {
            part.height = rect.height * amount;
            if (fromEnd) part.y = rect.YMax() - part.height;
        }
        // Reading uv at the corners of the cut part, relative to the whole rect, uncovers the
        // picture as the amount grows instead of stretching it.
        const Vector4 lo = UvAt(s, part.Min());
        const Vector4 hi = UvAt(s, part.Max());
        Quad(vertices, part, Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y), s.color);
        return;
    }
    // Radial fills: a fan from the pivot (a corner, a side's centre or the centre) over the swept angle.
    const int origin = std::clamp(s.fillOrigin, 0, 3);
    // These defaults, the centre and a full turn, are what a 360 degree fill keeps.
    Vector2 pivot = rect.Center();
    float start = 0.0f;
    float sweep = 360.0f;
    // Start angles in degrees, counterclockwise from the right, chosen so that the sweep stays
    // inside the rect. From the lower left corner it covers 0 to 90, from the upper left 270 to
    // 360. The same table serves the sides: the bottom covers 0 to 180.
    const float from[4] = {0.0f, 270.0f, 180.0f, 90.0f};
    if (s.fillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
        pivot = corners[origin];
        start = from[origin];
        sweep = 90.0f;
    } else if (s.fillMethod == FillMethod::Radial180) {
        const Vector2 sides[4] = {{rect.Center().x, rect.YMin()},
                                  {rect.XMin(), rect.Center().y},
                                  {rect.Center().x, rect.YMax()},
                                  {rect.XMax(), rect.Center().y}};
        pivot = sides[origin];
        start = from[origin];
        sweep = 180.0f;
    } else {
        // A full turn has no inside to face, so the origin names the side where it begins: bottom,
        // right, top, left.
        const float from360[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        start = from360[origin];
    }
    // Clockwise sweeps run from the far end of the range towards its start.
    float first = start;
    // The number of steps is fixed, so a smaller amount gives finer steps, not fewer triangles.
    float step = sweep * amount / static_cast<float>(kFanSteps);
    if (s.fillClockwise) {
        // A quarter fill at origin 0 and amount 0.5 runs from 90 down to 45 when clockwise, and
        // from 0 up to 45 otherwise. A full turn begins at the same side both ways, so its start
        // is not moved.
        first = s.fillMethod == FillMethod::Radial360 ? start : start + sweep;
        step = -step;
    }
    const int centre = vertices.CurrentVertCount();
    vertices.AddVert({pivot.x, pivot.y, 0.0f}, s.color, UvAt(s, pivot));
    // Runs one past the step count, since n triangles need n + 1 rim points. Rim point i is vertex
    // centre + 1 + i, so each triangle joins the centre to the previous point and the new one.
    for (int i = 0; i <= kFanSteps; ++i) {
        const float a = (first + step * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        const Vector2 d{std::cos(a), std::sin(a)};
        // Finds where the ray leaves the rect: the nearest of the edges it heads for. From the
        // centre of a 100 by 60 rect at 45 degrees, the side is about 70.7 away and the top 42.4,
        // so the point lies 30 right and 30 up. Directions almost parallel to an edge skip it,
        // which avoids dividing by nearly zero.
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (rect.XMax() - pivot.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (rect.XMin() - pivot.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (rect.YMax() - pivot.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (rect.YMin() - pivot.y) / d.y);
        const Vector2 p = pivot + d * t;
        vertices.AddVert({p.x, p.y, 0.0f}, s.color, UvAt(s, p));
        if (i > 0) vertices.AddTriangle(centre, centre + i, centre + i + 1);
    }
}

} // namespace engine
