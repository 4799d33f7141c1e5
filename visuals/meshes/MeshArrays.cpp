/*
 * Keeps parallel vertex channels and one index list in step while a container is rebuilt in place.
 * CopyMeshToCurrentOffset closes the gaps between kept meshes, Mark and PadChannels bracket the
 * append of a new one, and CutOffUnusedListRange drops the leftover tail. VertexOffset,
 * TriangleOffset and MeshOffset are the write position all of this shares. Kept meshes must be
 * handled in ascending order of their start, since anything below the write position may already
 * be overwritten.
 */
#include "visuals/meshes/MeshArrays.h"

#include "visuals/meshes/SubMeshDetail.h"

namespace quarnis::Vanto::Render::MeshMerge {
namespace {

constexpr engine::Vector3 kMissingNormal{0.0f, 0.0f, -1.0f};
constexpr engine::Color32 kMissingColor{255, 255, 255, 255};

// A channel that holds entries gets the ones a source lacked: before `vertexStart` when it had none
// there yet, and up to `vertexEnd` behind it.
template <class T>
void Pad(std::vector<T>& list, std::size_t sizeBefore, int vertexStart, int vertexEnd, const T& value) {
    // An empty channel stays empty, so an optional channel costs nothing until some mesh fills it.
    if (list.empty()) return;
    const auto start = static_cast<std::size_t>(vertexStart);
    // If 4 vertices without colours precede a mesh that brings 3, the list holds 3 entries,
    // sizeBefore is 0 and start is 4. Four fillers go in at the front and the size reaches 7, the
    // end. Without this the new colours would belong to the earlier vertices.
    if (sizeBefore < start)
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(sizeBefore), start - sizeBefore, value);
    const auto end = static_cast<std::size_t>(vertexEnd);
    if (list.size() < end) list.resize(end, value);
    // Surplus entries are dropped, or the next mesh's entries would begin too late in this
    // channel.
    if (list.size() > end) list.resize(end);
}

template <class T>
void Cut(std::vector<T>& list, int count) {
    if (list.size() > static_cast<std::size_t>(count)) list.resize(static_cast<std::size_t>(count));
}

} // namespace

// The capacities only reserve room; the lists may still grow past them. The vertex capacity is
// kept so that channels 1 and 2 can reserve the same room later.
MeshArrays::MeshArrays(int vertexCapacity, int indexCapacity) : _vertexCount(vertexCapacity) {
    const auto vertices = static_cast<std::size_t>(vertexCapacity);
    Vertices.reserve(vertices);
    Normals.reserve(vertices);
    Uvs.reserve(vertices);
    Triangles.reserve(static_cast<std::size_t>(indexCapacity));
}

std::vector<engine::Vector2>& MeshArrays::Uvs2() {
    if (!_uvs2) {
        _uvs2 = std::make_unique<std::vector<engine::Vector2>>();
        _uvs2->reserve(static_cast<std::size_t>(_vertexCount));
    }
    return *_uvs2;
}

std::vector<engine::Vector2>& MeshArrays::Uvs3() {
    if (!_uvs3) {
        _uvs3 = std::make_unique<std::vector<engine::Vector2>>();
        _uvs3->reserve(static_cast<std::size_t>(_vertexCount));
    }
    return *_uvs3;
}

std::vector<engine::Vector2>& MeshArrays::EmptyUvs2() {
    if (!_uvs2) _uvs2 = std::make_unique<std::vector<engine::Vector2>>();
    return *_uvs2;
}

std::vector<engine::Vector2>& MeshArrays::EmptyUvs3() {
    if (!_uvs3) _uvs3 = std::make_unique<std::vector<engine::Vector2>>();
    return *_uvs3;
}

// Clearing keeps the allocated memory for the next container. The optional lists also stay
// allocated, so HasUvs2List can be true while IsUV2Set is false. TempMeshData is left alone.
void MeshArrays::Reset() {
    VertexOffset = 0;
    TriangleOffset = 0;
    MeshOffset = 0;
    Vertices.clear();
    Normals.clear();
    Uvs.clear();
    Triangles.clear();
    Color32.clear();
    if (_uvs2) _uvs2->clear();
    if (_uvs3) _uvs3->clear();
}

void MeshArrays::CopyDownwardsAndAdd(std::vector<int>& list, int fromIndex, int toIndex, int count,
                                     int addValueToEachItem) {
    if (fromIndex == toIndex) return;
    if (fromIndex < toIndex) throw std::invalid_argument("CopyDownwardsAndAdd: only downward moves are allowed");
    // Copying first to last lets the ranges overlap: each element is read before a later step
    // overwrites it.
    for (int i = 0; i < count; ++i)
        list[static_cast<std::size_t>(toIndex + i)] =
            list[static_cast<std::size_t>(fromIndex + i)] + addValueToEachItem;
}

void MeshArrays::CopyMeshToCurrentOffset(SubMeshDetail& detail) {
    // At the write position already, the mesh needs no copying and only its record is refreshed.
    if (VertexOffset != detail.VertexStart) {
        const int from = detail.VertexStart;
        const int count = detail.VertexCount;
        CopyDownwards(Vertices, from, VertexOffset, count);
        CopyDownwards(Normals, from, VertexOffset, count);
        CopyDownwards(Uvs, from, VertexOffset, count);
        if (IsUV2Set()) CopyDownwards(*_uvs2, from, VertexOffset, count);
        if (IsUV3Set()) CopyDownwards(*_uvs3, from, VertexOffset, count);
        if (!Color32.empty()) CopyDownwards(Color32, from, VertexOffset, count);
        // Index values are absolute vertex numbers and must shift with the vertices. When a
        // removed mesh of 4 vertices and 6 indices came first, the next one moves from vertex 4 to
        // 0 and from index 6 to 0, and -4 is added, so index value 5 becomes 1.
        CopyDownwardsAndAdd(Triangles, detail.IndexStart, TriangleOffset, detail.IndexCount, VertexOffset - from);
    }
    // The record changes only after the moves, which still read the old IndexStart from it.
    detail.VertexStart = VertexOffset;
    detail.IndexStart = TriangleOffset;
    detail.MeshIndex = MeshOffset;
    VertexOffset += detail.VertexCount;
    TriangleOffset += detail.IndexCount;
    MeshOffset += 1;
}

void MeshArrays::CutOffUnusedListRange() {
    Cut(Vertices, VertexOffset);
    Cut(Normals, VertexOffset);
    Cut(Uvs, VertexOffset);
    if (IsUV2Set()) Cut(*_uvs2, VertexOffset);
    if (IsUV3Set()) Cut(*_uvs3, VertexOffset);
    if (!Color32.empty()) Cut(Color32, VertexOffset);
    Cut(Triangles, TriangleOffset);
}

// A list that was never made counts as size 0, the same as an empty one.
MeshArrays::ChannelMark MeshArrays::Mark() const {
    return {Color32.size(), _uvs2 ? _uvs2->size() : 0, _uvs3 ? _uvs3->size() : 0};
}

void MeshArrays::PadChannels(int vertexStart, ChannelMark before) {
    // The write position must already be past the new mesh here, because it serves as the end for
    // every channel.
    const int end = VertexOffset;
    // Normals and channel 0 are always written, so they are padded even when empty.
    if (Normals.size() < static_cast<std::size_t>(end)) Normals.resize(static_cast<std::size_t>(end), kMissingNormal);
    if (Uvs.size() < static_cast<std::size_t>(end))
        Uvs.resize(static_cast<std::size_t>(end), engine::Vector2{0.0f, 0.0f});
    Pad(Color32, before.colors, vertexStart, end, kMissingColor);
    if (_uvs2) Pad(*_uvs2, before.uvs2, vertexStart, end, engine::Vector2{0.0f, 0.0f});
    if (_uvs3) Pad(*_uvs3, before.uvs3, vertexStart, end, engine::Vector2{0.0f, 0.0f});
}

} // namespace quarnis::Vanto::Render::MeshMerge
