/*
 * Builds the merge channels and derives the direct ones from them, so the two can differ only in
 * the offset.
 */
#include "visuals/meshes/MeshUV1AndUV2Modification.h"

namespace quarnis::Vanto::Render::MeshModification {

MeshMerge::AppendChannels MeshUV1AndUV2Modification::MergeChannels() const {
    MeshMerge::AppendChannels channels;
    channels.uvScale = UVScale;
    channels.uvOffset = UVOffset;
    channels.originInUv2 = true;
    return channels;
}

MeshMerge::AppendChannels MeshUV1AndUV2Modification::DirectChannels() const {
    MeshMerge::AppendChannels channels = MergeChannels();
    // Merging still applies UVOffset when ApplyOffset is off.
    if (!ApplyOffset) channels.uvOffset = {0.0f, 0.0f};
    return channels;
}

} // namespace quarnis::Vanto::Render::MeshModification
