#pragma once
// The handle of one mesh in the incremental merger: the id of the material group that holds it and
// the mesh's id within that group. Both are handed out from 1, so only (0, 0)-style ids are invalid.

#include <cstdint>
#include <string>

namespace quarnis::Vanto::Render::MeshMerge {

class MergedMeshID {
public:
    constexpr MergedMeshID() = default;
    constexpr MergedMeshID(std::uint16_t groupId, std::uint32_t id) : _groupId(groupId), _id(id) {}

    static constexpr MergedMeshID GetInvalid() { return {}; }

    std::uint32_t GroupID() const { return _groupId; }
    std::uint32_t ID() const { return _id; }
    bool IsValid() const { return _groupId != 0 && _id != 0; }

    int GetHashCode() const { return static_cast<int>(_id ^ (static_cast<std::uint32_t>(_groupId) << 24)); }
    // "GID: {group}, ID: {id}".
    std::string ToString() const;

    friend bool operator==(MergedMeshID a, MergedMeshID b) = default;

private:
    std::uint16_t _groupId = 0;
    std::uint32_t _id = 0;
};

} // namespace quarnis::Vanto::Render::MeshMerge
