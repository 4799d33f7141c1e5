#pragma once
// A mesh: vertices with their optional channels (normals, tangents, 32-bit colours, UV sets 0 to 2,
// bone weights), sub-meshes of triangle indices, bind poses, and a dynamic flag. Made in code or read
// from a file:
//   {"$type": "Mesh", "vertices": [{"x": 0, "y": 0, "z": 0}, ...], "normals": [...], "tangents": [...],
//    "colors": [{"r": 255, "g": 0, "b": 0, "a": 255}, ...], "uv0": [{"x": 0, "y": 0}, ...], "uv1": [...],
//    "uv2": [...], "subMeshes": [[0, 1, 2], ...], "boneWeights": [{"weight0": 1, "boneIndex0": 0}, ...],
//    "bindposes": [[16 numbers, row by row], ...], "dynamic": false}
//
// Every channel is empty or holds one entry per vertex, and every index points at a vertex; a file
// that breaks this is refused naming the field, and a write that would break it is refused with an
// error, leaving the mesh as it was. Setting vertices of another count resizes the channels that hold
// entries (new entries zero) and is refused while an index points past the new count.
// Each channel reads into a caller's list, which allocates nothing when the list has the room.

#include "engine/assets/Asset.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/BoneWeight.h"
#include "engine/render/DataCheck.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Mesh : public Asset {
public:
    static constexpr int kUvChannels = 3;

    // Use Create.
    Mesh() = default;

    // An empty mesh made at run time.
    static std::shared_ptr<Mesh> Create();
    // A run-time copy of every channel, sub-mesh and flag, with the same name.
    static std::shared_ptr<Mesh> Create(const Mesh& source);

    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    void GetVertices(std::vector<Vector3>& out) const { out.assign(_vertices.begin(), _vertices.end()); }
    void SetVertices(std::span<const Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return _normals; }
    void GetNormals(std::vector<Vector3>& out) const { out.assign(_normals.begin(), _normals.end()); }
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    void GetTangents(std::vector<Vector4>& out) const { out.assign(_tangents.begin(), _tangents.end()); }
    void SetTangents(std::span<const Vector4> tangents);
    const std::vector<Color32>& Colors32() const { return _colors; }
    void GetColors(std::vector<Color32>& out) const { out.assign(_colors.begin(), _colors.end()); }
    void SetColors(std::span<const Color32> colors);
    // Channels 0 to 2; another channel reads empty and is refused on write, with an error.
    const std::vector<Vector2>& UVs(int channel) const;
    void GetUVs(int channel, std::vector<Vector2>& out) const;
    void SetUVs(int channel, std::span<const Vector2> uvs);
    const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }
    void GetBoneWeights(std::vector<BoneWeight>& out) const { out.assign(_boneWeights.begin(), _boneWeights.end()); }
    void SetBoneWeights(std::span<const BoneWeight> weights);
    const std::vector<Matrix4x4>& Bindposes() const { return _bindposes; }
    void GetBindposes(std::vector<Matrix4x4>& out) const { out.assign(_bindposes.begin(), _bindposes.end()); }
    void SetBindposes(std::span<const Matrix4x4> poses) { _bindposes.assign(poses.begin(), poses.end()); }

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // New sub-meshes are empty; dropped ones lose their indices. A negative count is refused.
    void SetSubMeshCount(int count);
    // Refused (with an error) for a sub-mesh that does not exist, a count that is not a multiple of
    // three or an index outside the vertices.
    void SetTriangles(std::span<const int> triangles, int subMesh);
    // Empty for a sub-mesh that does not exist.
    std::span<const int> Indices(int subMesh) const;
    void GetIndices(std::vector<int>& out, int subMesh) const;
    void GetTriangles(std::vector<int>& out, int subMesh) const { GetIndices(out, subMesh); }
    int GetIndexCount(int subMesh) const { return static_cast<int>(Indices(subMesh).size()); }

    // Asks for a mesh that is rewritten often.
    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

    // Empties every channel and sub-mesh; the name and the dynamic flag stay.
    void Clear();

    template <class V>
    void Fields(V& v) {
        v("vertices", _vertices);
        v("normals", _normals);
        v("tangents", _tangents);
        v("colors", _colors);
        v("uv0", _uvs[0]);
        v("uv1", _uvs[1]);
        v("uv2", _uvs[2]);
        v("subMeshes", _subMeshes);
        v("boneWeights", _boneWeights);
        std::vector<std::vector<float>> poses;
        if constexpr (!ReadsData<V>) PosesToRows(poses);
        v("bindposes", poses);
        v("dynamic", _dynamic);
        if constexpr (ReadsData<V>) {
            std::string field;
            std::string problem = RowsToPoses(poses, field);
            if (problem.empty()) problem = Problem(field);
            if (!problem.empty()) RefuseData(v, field, problem);
        }
    }

private:
    // Why the mesh's data cannot be held (a channel of another length, an index outside the vertices,
    // a bone index outside the bind poses), or ""; `field` names the place.
    std::string Problem(std::string& field) const;
    void PosesToRows(std::vector<std::vector<float>>& rows) const;
    std::string RowsToPoses(const std::vector<std::vector<float>>& rows, std::string& field);
    // Refuses a channel of another length than the vertices, with an error; true when it fits.
    bool Fits(std::size_t count, const char* channel) const;

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Color32> _colors;
    std::vector<Vector2> _uvs[kUvChannels];
    std::vector<BoneWeight> _boneWeights;
    std::vector<Matrix4x4> _bindposes;
    std::vector<std::vector<int>> _subMeshes;
    bool _dynamic = false;
};

} // namespace engine
