#pragma once
// Channel 0 scaled and offset (directly only while ApplyOffset is set) and the mesh origin's (x, z) in channel 1.

#include "visuals/meshes/UVModificationBase.h"

#include "engine/math/Vector2.h"

namespace quarnis::Vanto::Render::MeshModification {

class MeshUV1AndUV2Modification : public UVModificationBase {
public:
    engine::Vector2 UVScale{1.0f, 1.0f};
    engine::Vector2 UVOffset{0.0f, 0.0f};
    bool ApplyOffset = true;
    MeshUV1AndUV2Modification() = default;
    MeshUV1AndUV2Modification(engine::Vector2 uvScale, engine::Vector2 uvOffset)
        : UVScale(uvScale), UVOffset(uvOffset) {}

protected:
    MeshMerge::AppendChannels MergeChannels() const override;
    MeshMerge::AppendChannels DirectChannels() const override;
    bool FilterUsesMatrix() const override { return true; }
};

} // namespace quarnis::Vanto::Render::MeshModification
