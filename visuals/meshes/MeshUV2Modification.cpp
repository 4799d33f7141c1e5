/*
 * Supplies merge channels that add only the mesh origin, leaving scale and offset at their neutral
 * defaults; every direct Apply and Reset overridden here throws.
 */
#include "visuals/meshes/MeshUV2Modification.h"

#include <stdexcept>

namespace quarnis::Vanto::Render::MeshModification {
namespace {

// A logic_error, so callers that catch only std::runtime_error will not stop it.
[[noreturn]] void NotImplemented() { throw std::logic_error("MeshUV2Modification: not implemented"); }

} // namespace

MeshMerge::AppendChannels MeshUV2Modification::MergeChannels() const {
    MeshMerge::AppendChannels channels;
    channels.originInUv2 = true;
    return channels;
}

void MeshUV2Modification::Apply(const engine::Mesh&, engine::Mesh&, const engine::Matrix4x4*) { NotImplemented(); }
void MeshUV2Modification::Apply(engine::Mesh&, const engine::Matrix4x4*) { NotImplemented(); }
void MeshUV2Modification::Apply(engine::MeshFilter&) { NotImplemented(); }
void MeshUV2Modification::Reset(engine::MeshFilter&) { NotImplemented(); }

} // namespace quarnis::Vanto::Render::MeshModification
