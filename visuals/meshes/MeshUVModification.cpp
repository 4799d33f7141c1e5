/*
 * Passes scale and offset to channel 0 and leaves the optional channels switched off, as
 * AppendChannels defaults them.
 */
#include "visuals/meshes/MeshUVModification.h"

namespace quarnis::Vanto::Render::MeshModification {

MeshMerge::AppendChannels MeshUVModification::MergeChannels() const {
    MeshMerge::AppendChannels channels;
    channels.uvScale = UVScale;
    channels.uvOffset = UVOffset;
    return channels;
}

} // namespace quarnis::Vanto::Render::MeshModification
