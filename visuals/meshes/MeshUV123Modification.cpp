/*
 * Scales channel 0 without shifting it; channel 2 carries the x offset, with YOffset in place of
 * UVOffset.y.
 */
#include "visuals/meshes/MeshUV123Modification.h"

namespace quarnis::Vanto::Render::MeshModification {

MeshMerge::AppendChannels MeshUV123Modification::MergeChannels() const {
    MeshMerge::AppendChannels channels;
    channels.uvScale = UVScale;
    channels.originInUv2 = true;
    channels.constantUv3 = true;
    channels.uv3 = {UVOffset.x, YOffset};
    return channels;
}

} // namespace quarnis::Vanto::Render::MeshModification
