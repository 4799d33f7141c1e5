/*
 * Holds mesh geometry under two rules: a per-vertex channel is empty or as long as the vertices,
 * and sub-mesh indices form whole triangles over existing vertices. Setters check their input
 * first and, when it breaks a rule, log an error and change nothing. Order therefore matters:
 * vertices come first, then channels and the sub-mesh count, then triangles. Problem tests the
 * whole mesh for the same rules, and its bones too, but returns the fault as text. PosesToRows and
 * RowsToPoses turn bind poses into rows of numbers and back.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_TYPE(Mesh, "Engine.Mesh", "Engine", Asset);

namespace {

// UVs returns a reference, so a channel out of range needs an empty list that outlives the call.
const std::vector<Vector2> kNoUvs;

std::string Count(std::size_t n, const char* what) { return std::to_string(n) + " " + what; }

} // namespace

std::shared_ptr<Mesh> Mesh::Create() { return Asset::CreateInstance<Mesh>(); }

// The lists are copied by value, so later edits to either mesh do not reach the other. A field
// added to the class has to be added here as well.
std::shared_ptr<Mesh> Mesh::Create(const Mesh& source) {
    std::shared_ptr<Mesh> copy = Create();
    copy->SetName(source.Name());
    copy->_vertices = source._vertices;
    copy->_normals = source._normals;
    copy->_tangents = source._tangents;
    copy->_colors = source._colors;
    for (int c = 0; c < kUvChannels; ++c) copy->_uvs[c] = source._uvs[c];
    copy->_boneWeights = source._boneWeights;
    copy->_bindposes = source._bindposes;
    copy->_subMeshes = source._subMeshes;
    copy->_dynamic = source._dynamic;
    return copy;
}

// Zero entries pass whatever the vertex count, which is how a caller removes a channel: the setter
// then assigns an empty list.
bool Mesh::Fits(std::size_t count, const char* channel) const {
    if (count == 0 || count == _vertices.size()) return true;
    Log::Error("Mesh '" + Name() + "': " + Count(count, channel) + " given for " + Count(_vertices.size(), "vertices") +
                   "; a channel is empty or holds one entry per vertex",
               this);
    return false;
}

// Checks the existing triangles before touching anything, so no index is left past the end. With a
// triangle pointing at vertex 5, five vertices are refused and six accepted. To replace a mesh
// with a smaller one, call Clear or drop the sub-meshes first.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) {
        for (int index : _subMeshes[s]) {
            if (static_cast<std::size_t>(index) < vertices.size()) continue;
            Log::Error("Mesh '" + Name() + "': " + Count(vertices.size(), "vertices") + " are too few for sub-mesh " +
                           std::to_string(s) + ", which points at vertex " + std::to_string(index),
                       this);
            return;
        }
    }
    _vertices.assign(vertices.begin(), vertices.end());
    const std::size_t n = _vertices.size();
    // Keeps filled channels as long as the vertices and leaves empty ones empty. Going from 4 to 6
    // vertices keeps the first 4 normals and adds 2 default ones; going down cuts the tail.
    auto follow = [n](auto& channel) {
        if (!channel.empty()) channel.resize(n);
    };
    follow(_normals);
    follow(_tangents);
    follow(_colors);
    for (auto& uvs : _uvs) follow(uvs);
    follow(_boneWeights);
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    if (Fits(normals.size(), "normals")) _normals.assign(normals.begin(), normals.end());
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    if (Fits(tangents.size(), "tangents")) _tangents.assign(tangents.begin(), tangents.end());
}

void Mesh::SetColors(std::span<const Color32> colors) {
    if (Fits(colors.size(), "colours")) _colors.assign(colors.begin(), colors.end());
}

const std::vector<Vector2>& Mesh::UVs(int channel) const {
    return channel >= 0 && channel < kUvChannels ? _uvs[channel] : kNoUvs;
}

void Mesh::GetUVs(int channel, std::vector<Vector2>& out) const {
    const std::vector<Vector2>& uvs = UVs(channel);
    out.assign(uvs.begin(), uvs.end());
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        Log::Error("Mesh '" + Name() + "': there is no UV channel " + std::to_string(channel) + " (0 to 2)", this);
        return;
    }
    if (Fits(uvs.size(), "UVs")) _uvs[channel].assign(uvs.begin(), uvs.end());
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    if (Fits(weights.size(), "bone weights")) _boneWeights.assign(weights.begin(), weights.end());
}

// Growing adds empty sub-meshes, and shrinking drops the last ones with their triangles.
// SetTriangles does not add sub-meshes, so the count has to be set before it.
void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        Log::Error("Mesh '" + Name() + "': a sub-mesh count cannot be " + std::to_string(count), this);
        return;
    }
    _subMeshes.resize(static_cast<std::size_t>(count));
}

// Replaces the indices of one sub-mesh, or none of them if a check fails. An empty span passes and
// empties the sub-mesh.
void Mesh::SetTriangles(std::span<const int> triangles, int subMesh) {
    std::string problem;
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        problem = "there is no sub-mesh " + std::to_string(subMesh);
    } else if (triangles.size() % 3 != 0) {
        problem = Count(triangles.size(), "indices") + " are not whole triangles";
    } else {
        for (int index : triangles) {
            if (index >= 0 && static_cast<std::size_t>(index) < _vertices.size()) continue;
            problem = "index " + std::to_string(index) + " is outside the " + Count(_vertices.size(), "vertices");
            break;
        }
    }
    if (!problem.empty()) {
        Log::Error("Mesh '" + Name() + "': " + problem + "; the triangles are not set", this);
        return;
    }
    _subMeshes[static_cast<std::size_t>(subMesh)].assign(triangles.begin(), triangles.end());
}

// The span views the mesh's own storage, so it must not be kept across a change to the sub-meshes;
// GetIndices gives a copy. A sub-mesh out of range gives an empty span.
std::span<const int> Mesh::Indices(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::GetIndices(std::vector<int>& out, int subMesh) const {
    const std::span<const int> indices = Indices(subMesh);
    out.assign(indices.begin(), indices.end());
}

// Sub-meshes go too, so the next SetVertices has no indices to check and SetSubMeshCount is needed
// again before SetTriangles. The name and _dynamic stay.
void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _colors.clear();
    for (auto& uvs : _uvs) uvs.clear();
    _boneWeights.clear();
    _bindposes.clear();
    _subMeshes.clear();
}

// Returns the first fault and puts its place in field, or returns "" and leaves field alone. Bones
// are compared with _bindposes, so the poses have to be filled in before this is called.
std::string Mesh::Problem(std::string& field) const {
    const std::size_t n = _vertices.size();
    auto channel = [&](std::size_t count, const char* name) {
        if (count == 0 || count == n) return false;
        field = name;
        return true;
    };
    // The two arrays are matched by position, so a new channel has to go at the same place in
    // both.
    const char* names[] = {"normals", "tangents", "colors", "uv0", "uv1", "uv2", "boneWeights"};
    const std::size_t counts[] = {_normals.size(), _tangents.size(), _colors.size(),     _uvs[0].size(),
                                  _uvs[1].size(),  _uvs[2].size(),   _boneWeights.size()};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (channel(counts[i], names[i]))
            return "holds " + std::to_string(counts[i]) + " entries for " + Count(n, "vertices") +
                   "; a channel is empty or holds one entry per vertex";
    }
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) {
        const std::vector<int>& indices = _subMeshes[s];
        if (indices.size() % 3 != 0) {
            field = "subMeshes[" + std::to_string(s) + "]";
            return Count(indices.size(), "indices") + " are not whole triangles";
        }
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (indices[i] >= 0 && static_cast<std::size_t>(indices[i]) < n) continue;
            field = "subMeshes[" + std::to_string(s) + "][" + std::to_string(i) + "]";
            return "index " + std::to_string(indices[i]) + " is outside the " + Count(n, "vertices");
        }
    }
    for (std::size_t i = 0; i < _boneWeights.size(); ++i) {
        for (int b = 0; b < 4; ++b) {
            const int bone = _boneWeights[i].BoneIndex(b);
            const bool weighted = _boneWeights[i].Weight(b) != 0.0f;
            // An influence of weight 0 may name a bone without a pose, but a negative index is
            // refused at any weight. With 2 bind poses, bone 2 passes at weight 0 and fails at
            // 0.5.
            if (bone >= 0 && (!weighted || static_cast<std::size_t>(bone) < _bindposes.size())) continue;
            field = "boneWeights[" + std::to_string(i) + "].boneIndex" + std::to_string(b);
            return "bone " + std::to_string(bone) + " has no bind pose (" + Count(_bindposes.size(), "given") + ")";
        }
    }
    return "";
}

// Appends one row of 16 numbers per pose and does not clear rows first.
void Mesh::PosesToRows(std::vector<std::vector<float>>& rows) const {
    for (const Matrix4x4& pose : _bindposes) {
        std::vector<float>& row = rows.emplace_back();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) row.push_back(pose(r, c));
        }
    }
}

// Replaces the bind poses. A row of the wrong length stops the work with the poses before it
// already stored, so on a returned problem the mesh holds a partial list.
std::string Mesh::RowsToPoses(const std::vector<std::vector<float>>& rows, std::string& field) {
    _bindposes.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != 16) {
            field = "bindposes[" + std::to_string(i) + "]";
            return "a bind pose is 16 numbers, row by row, not " + std::to_string(rows[i].size());
        }
        Matrix4x4& pose = _bindposes.emplace_back();
        for (int r = 0; r < 4; ++r) {
            // Reads in the order PosesToRows writes: row 2, column 1 is number 2 * 4 + 1 = 9.
            for (int c = 0; c < 4; ++c) pose(r, c) = rows[i][static_cast<std::size_t>(r * 4 + c)];
        }
    }
    return "";
}

} // namespace engine
