#pragma once
// Channel 0 scaled, the mesh origin's (x, z) in channel 1 and (UVOffset.x, YOffset) in channel 2.

#include "visuals/meshes/UVModificationBase.h"

#include "engine/math/Vector2.h"

namespace quarnis::Vanto::Render::MeshModification {

class MeshUV123Modification : public UVModificationBase {
public:
    engine::Vector2 UVScale{1.0f, 1.0f};
    engine::Vector2 UVOffset{0.0f, 0.0f};
    float YOffset = 0.0f;
    MeshUV123Modification() = default;
    MeshUV123Modification(engine::Vector2 uvScale, engine::Vector2 uvOffset, float yOffset)
        : UVScale(uvScale), UVOffset(uvOffset), YOffset(yOffset) {}
    // The same scale and offset with another YOffset.
    MeshUV123Modification CopyWithYOffset(float yOffset) const { return {UVScale, UVOffset, yOffset}; }

protected:
    MeshMerge::AppendChannels MergeChannels() const override;
    bool FilterUsesMatrix() const override { return true; }
};

} // namespace quarnis::Vanto::Render::MeshModification
