/*
 * Containment, overlap and growth work on the two corners, which are derived from centre and
 * extents at each call. Encapsulate widens those corners and hands them to SetMinMax, which turns
 * them back into the stored form.
 */
#pragma once
// An axis-aligned box by centre and extents (half the size).

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    // The centre is built from the new extents, so they must be set first: min 2 and max 6 give
    // extents 2, then centre 4.
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes that only touch at a face, edge or corner count as intersecting.
    bool Intersects(const Bounds& o) const {
        const Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    void Encapsulate(const Bounds& o) {
        Encapsulate(o.Min());
        Encapsulate(o.Max());
    }
    // The amount goes onto the full size, so each face moves out by half of it.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
};

} // namespace engine
