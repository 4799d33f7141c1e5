/*
 * Describes a 2D area by a stored corner and a size that may be negative. The edge getters sort
 * out the sign, and Contains, Overlaps, Min and Max are built on them, while the setters work on
 * the stored fields directly. Position, size and center can each be changed without going through
 * the edges.
 */
#pragma once
// An axis-aligned rectangle by position (its minimum corner) and size. Equality is exact.

#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    // The arguments aren't sorted: an xmax below xmin gives a negative width.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With a negative width or height the minimum is the smaller edge.
    constexpr float XMin() const { return width < 0.0f ? x + width : x; }
    constexpr float YMin() const { return height < 0.0f ? y + height : y; }
    constexpr float XMax() const { return width < 0.0f ? x : x + width; }
    constexpr float YMax() const { return height < 0.0f ? y : y + height; }
    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float v) {
        // The far edge has to be read before x changes. With x = 2 and width = 5, SetXMin(4) keeps
        // 7 and leaves width 3.
        const float xmax = x + width;
        x = v;
        width = xmax - v;
    }
    void SetYMin(float v) {
        const float ymax = y + height;
        y = v;
        height = ymax - v;
    }
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr Vector2 Size() const { return {width, height}; }
    void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle and keeps its size.
    void SetCenter(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    void SetMin(Vector2 v) {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    void SetMax(Vector2 v) {
        SetXMax(v.x);
        SetYMax(v.y);
    }

    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    // The comparisons are strict, so rectangles that merely share an edge, such as 0..2 and 2..4,
    // don't overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    // Compares the stored fields, not the area covered: (0, 0, 2, 2) and (2, 0, -2, 2) have the
    // same edges but are unequal.
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

} // namespace engine
