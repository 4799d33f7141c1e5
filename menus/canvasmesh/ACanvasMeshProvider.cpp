/*
 * Turns a mesh into UI vertices and triangles for a canvas. SetDrawColor leaves its colour in the
 * shared scratch vertex, so it has to run before the AddMesh it is meant for. AddMesh copies the
 * mesh's data into the scratch lists, transforms and emits the vertices, then checks, sorts and
 * emits each sub-mesh's triangles. Because each call overwrites those lists, nothing in them may
 * be relied on after the next call.
 */
#include "menus/canvasmesh/ACanvasMeshProvider.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace quarnis::Vanto::CustomUI::CanvasMeshRendering {

PLATFORM_REGISTER_TYPE(ACanvasMeshProvider, "Vanto.ACanvasMeshProvider", "Vanto", engine::ScriptBehaviour).Abstract();

namespace {

constexpr const char* kColor = "_Color";

// Strictly greater, as std::sort requires: two triangles of equal depth must not each come before
// the other.
bool FartherFirst(const ACanvasMeshProvider::Triangle& a, const ACanvasMeshProvider::Triangle& b) { return a.z > b.z; }

} // namespace

ACanvasMeshProvider::Shared& ACanvasMeshProvider::Scratch() {
    // Lives as long as the program; main thread only.
    static auto* shared = new Shared();
    return *shared;
}

engine::Mesh& ACanvasMeshProvider::TemporaryMesh() {
    Shared& s = Scratch();
    // The pointer can still be held after the engine has destroyed the mesh, so both cases lead to
    // a new one.
    if (!s.temporary || s.temporary->IsDestroyed()) {
        s.temporary = engine::Mesh::Create();
        s.temporary->SetName("Canvas Mesh Baked Pose");
    }
    return *s.temporary;
}

std::shared_ptr<engine::Texture> ACanvasMeshProvider::GetMainTexture() const {
    const std::shared_ptr<engine::Material> material = GetMaterial();
    return material ? material->MainTexture() : nullptr;
}

std::shared_ptr<engine::Material> ACanvasMeshProvider::SharedMaterialOf(const engine::Renderer* renderer) {
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void ACanvasMeshProvider::SetSharedMaterialOf(engine::Renderer* renderer, std::shared_ptr<engine::Material> material) {
    if (renderer) renderer->SetSharedMaterial(std::move(material));
}

void ACanvasMeshProvider::SetDrawColor(engine::Color tint, const engine::Material* material) {
    // White leaves the tint unchanged when there is no material or it lacks the property.
    const engine::Color own =
        material && material->HasProperty(kColor) ? material->GetColor(kColor) : engine::Color::White();
    Scratch().vertex.color = tint * own;
}

// Checks the index list that AddMesh has just read into the scratch, before any index is used to
// reach a vertex. With 4 vertices, an index of 4 or a list of 7 indices fails; an empty list
// passes and draws nothing.
bool ACanvasMeshProvider::SubMeshFits(const engine::Mesh& mesh, int subMesh, std::size_t vertexCount) {
    const std::vector<int>& indices = Scratch().indices;
    bool fits = indices.size() % 3 == 0;
    for (const int index : indices) fits = fits && index >= 0 && static_cast<std::size_t>(index) < vertexCount;
    if (fits) return true;
    auto& reported = Scratch().reported;
    // Remembered per mesh and sub-mesh, because the check runs again on each rebuild and would
    // repeat the error each time.
    const std::pair<engine::ObjectId, int> key{mesh.Id(), subMesh};
    if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
        reported.push_back(key);
        engine::Log::Error("Canvas mesh: sub-mesh " + std::to_string(subMesh) + " of mesh '" + mesh.Name() +
                               "' is not whole triangles of its vertices; it is not drawn",
                           &mesh);
    }
    return false;
}

void ACanvasMeshProvider::AddMesh(engine::VertexHelper& vh, const engine::Mesh& mesh,
                                  const engine::Matrix4x4& transformation,
                                  const engine::Matrix4x4& normalTransform) const {
    Shared& s = Scratch();
    // Read before any vertex is added: the helper may already hold some. With 8 present, mesh
    // index 2 becomes 10.
    const int base = vh.CurrentVertCount();
    mesh.GetVertices(s.vertices);
    mesh.GetNormals(s.normals);
    mesh.GetTangents(s.tangents);
    mesh.GetUVs(UVChannel, s.uvs);
    const std::size_t count = s.vertices.size();
    // Brings each list to the vertex count, so the loop below can index them all even when the
    // mesh has no normals, tangents or coordinates in this channel.
    s.normals.resize(count, engine::Vector3{0.0f, 0.0f, 1.0f});
    s.tangents.resize(count, engine::Vector4{1.0f, 0.0f, 0.0f, 0.0f});
    s.uvs.resize(count, engine::Vector2{});
    engine::UIVertex& vertex = s.vertex;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector3 position = transformation.MultiplyPoint(s.vertices[i]);
        const engine::Vector4 normal = normalTransform * engine::Vector4(s.normals[i]);
        // The transformed position, depth included, is kept for the sorting and facing tests
        // below; the UI vertex itself is flattened to z 0.
        s.vertices[i] = position;
        vertex.position = {position.x, position.y, 0.0f};
        vertex.normal = {normal.x, normal.y, normal.z};
        vertex.tangent = transformation * s.tangents[i];
        vertex.uv0 = {s.uvs[i].x, s.uvs[i].y, 0.0f, 0.0f};
        vh.AddVert(vertex);
    }
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        mesh.GetIndices(s.indices, subMesh);
        // Only this sub-mesh is left out; the vertices are already added and serve the others.
        if (!SubMeshFits(mesh, subMesh, count)) continue;
        s.triangles.clear();
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            Triangle t{s.indices[i], s.indices[i + 1], s.indices[i + 2], 0.0f, {}};
            const engine::Vector3& a = s.vertices[static_cast<std::size_t>(t.v1)];
            const engine::Vector3& b = s.vertices[static_cast<std::size_t>(t.v2)];
            const engine::Vector3& c = s.vertices[static_cast<std::size_t>(t.v3)];
            // The sum orders triangles just as their mean depth would, without the division.
            t.z = a.z + b.z + c.z;
            // The sign of z gives the winding: (0,0), (1,0), (0,1) yields +1 and is dropped below,
            // the reverse order yields -1 and is drawn. An edge-on triangle yields 0 and is kept.
            t.normal = engine::Vector3::Cross(b - a, c - a);
            s.triangles.push_back(t);
        }
        // Farthest first: UI geometry has no depth buffer.
        std::sort(s.triangles.begin(), s.triangles.end(), FartherFirst);
        for (const Triangle& t : s.triangles) {
            // Counter-clockwise on screen (x right, y up): a back face.
            if (t.normal.z > 0.0f) continue;
            vh.AddTriangle(base + t.v1, base + t.v2, base + t.v3);
        }
    }
}

} // namespace quarnis::Vanto::CustomUI::CanvasMeshRendering
