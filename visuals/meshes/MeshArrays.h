#pragma once
// The work arrays of a container rebuild, shared by every container of one group application and
// reset between them: the container's channels, its first sub-mesh's indices, scratch lists for
// reading sources, and the write position (next vertex, next index, next mesh).

#include "visuals/meshes/TempMeshData.h"

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quarnis::Vanto::Render::MeshMerge {

class SubMeshDetail;

class MeshArrays {
public:
    MeshArrays(int vertexCapacity, int indexCapacity);

    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector3> Normals;
    std::vector<engine::Vector2> Uvs;
    std::vector<int> Triangles;
    std::vector<engine::Color32> Color32;
    MeshMerge::TempMeshData TempMeshData;
    int VertexOffset = 0;
    int TriangleOffset = 0;
    int MeshOffset = 0;

    // Channels 1 and 2, made on first use with room for the vertex capacity.
    std::vector<engine::Vector2>& Uvs2();
    std::vector<engine::Vector2>& Uvs3();
    // The same, made without reserved room.
    std::vector<engine::Vector2>& EmptyUvs2();
    std::vector<engine::Vector2>& EmptyUvs3();
    bool IsUV2Set() const { return _uvs2 && !_uvs2->empty(); }
    bool IsUV3Set() const { return _uvs3 && !_uvs3->empty(); }
    bool HasUvs2List() const { return _uvs2 != nullptr; }
    bool HasUvs3List() const { return _uvs3 != nullptr; }

    void Reset();
    // Moves a kept mesh down to the write position and advances it.
    void CopyMeshToCurrentOffset(SubMeshDetail& detail);
    // Drops everything behind the write position.
    void CutOffUnusedListRange();
    // The sizes of the optional channels before a mesh is appended.
    struct ChannelMark {
        std::size_t colors = 0;
        std::size_t uvs2 = 0;
        std::size_t uvs3 = 0;
    };
    ChannelMark Mark() const;
    // Brings every channel in use to one entry per vertex written so far, padding what a source
    // lacked (normal (0, 0, -1), opaque white, UV (0, 0)); `vertexStart` is where the last mesh began.
    void PadChannels(int vertexStart, ChannelMark before);

    // Moves `count` elements from `fromIndex` down to `toIndex`, first to last; upwards is refused.
    template <class T>
    static void CopyDownwards(std::vector<T>& list, int fromIndex, int toIndex, int count) {
        if (fromIndex == toIndex) return;
        if (fromIndex < toIndex) throw std::invalid_argument("CopyDownwards: only downward moves are allowed");
        for (int i = 0; i < count; ++i)
            list[static_cast<std::size_t>(toIndex + i)] = list[static_cast<std::size_t>(fromIndex + i)];
    }
    static void CopyDownwardsAndAdd(std::vector<int>& list, int fromIndex, int toIndex, int count,
                                    int addValueToEachItem);

private:
    int _vertexCount = 0;
    std::unique_ptr<std::vector<engine::Vector2>> _uvs2;
    std::unique_ptr<std::vector<engine::Vector2>> _uvs3;
};

} // namespace quarnis::Vanto::Render::MeshMerge
