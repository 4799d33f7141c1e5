/*
 * Scales channel 0 but leaves it unshifted, handing the offset on as a constant in channel 2.
 */
#include "visuals/meshes/MeshUVScaleModification.h"

namespace quarnis::Vanto::Render::MeshModification {

MeshMerge::AppendChannels MeshUVScaleModification::MergeChannels() const {
    MeshMerge::AppendChannels channels;
    channels.uvScale = UVScale;
    channels.constantUv3 = true;
    channels.uv3 = UVOffset;
    return channels;
}

} // namespace quarnis::Vanto::Render::MeshModification
