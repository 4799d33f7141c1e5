/*
 * Formats a handle as text: group 2, mesh 5 gives "GID: 2, ID: 5".
 */
#include "visuals/meshes/MergedMeshID.h"

namespace quarnis::Vanto::Render::MeshMerge {

std::string MergedMeshID::ToString() const {
    return "GID: " + std::to_string(_groupId) + ", ID: " + std::to_string(_id);
}

} // namespace quarnis::Vanto::Render::MeshMerge
