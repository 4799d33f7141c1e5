/*
 * Collects vertices and index triples for a mesh. Triangles refer to vertices by their order of
 * adding, so a vertex must be added before a triangle names it.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Log.h"

#include <string>

namespace engine {

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2, Vector4 uv3) {
    UIVertex& v = _vertices.emplace_back();
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    v.uv1 = uv1;
    v.uv2 = uv2;
    v.uv3 = uv3;
}

// Logs the refusal itself, so callers just skip the work. With 4 vertices, indices 0 to 3 pass,
// and 4 or -1 is refused.
bool VertexHelper::Holds(int index, const char* what) const {
    if (index >= 0 && index < CurrentVertCount()) return true;
    Log::Error(std::string("VertexHelper: cannot ") + what + " vertex " + std::to_string(index) + " of " +
               std::to_string(CurrentVertCount()));
    return false;
}

void VertexHelper::AddTriangle(int index0, int index1, int index2) {
    // All three are checked before the first push, so the index list grows by whole triangles.
    if (!Holds(index0, "join") || !Holds(index1, "join") || !Holds(index2, "join")) return;
    _indices.push_back(static_cast<std::uint32_t>(index0));
    _indices.push_back(static_cast<std::uint32_t>(index1));
    _indices.push_back(static_cast<std::uint32_t>(index2));
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    if (Holds(index, "read")) vertex = _vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (Holds(index, "write")) _vertices[static_cast<std::size_t>(index)] = vertex;
}

} // namespace engine
