/*
 * Tests a point against a triangle by its barycentric weights, left unnormalised so that nothing
 * is divided.
 */
#include "core/extensions/VectorExtensionMethods.h"

namespace quarnis {

bool VectorExtensionMethods::PointInTriangle2D(V2 p, V2 t0, V2 t1, V2 t3) {
    const float s = t0.y * t3.x - t0.x * t3.y + (t3.y - t0.y) * p.x + (t0.x - t3.x) * p.y;
    const float t = t0.x * t1.y - t0.y * t1.x + (t0.y - t1.y) * p.x + (t1.x - t0.x) * p.y;
    if ((s < 0) != (t < 0)) return false;
    // Twice the signed area; its sign tells the winding, so the comparisons below are mirrored.
    const float area = (t3.x - t1.x) * t0.y - t1.y * t3.x + (t1.y - t3.y) * t0.x + t1.x * t3.y;
    if (area < 0) return s <= 0 && s + t >= area;
    return s >= 0 && s + t <= area;
}

} // namespace quarnis
